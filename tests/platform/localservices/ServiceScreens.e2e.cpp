/*
 * Runs the service screens in a real window, with the game's own texts and sprites, and writes
 * pictures of them to the build folder. Taps and keys are scripted into the window backend and
 * take effect as the loop runs frames, so each step is followed by a number of frames. The tests
 * cover the house video, the opacity of the cards, a whole visit from sign-in to achievements in
 * two languages, and a player name without width. Databases are filled directly before a service
 * opens the same file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "game/scene/SpriteTable.h"
#include "game/services/GameServiceIds.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/localservices/AchievementsScreen.h"
#include "platform/localservices/GamesDatabase.h"
#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/LeaderboardScreen.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/localservices/SignInPrompt.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/WindowBackend.h"
#include "platform/system/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowWorld.h"

namespace {

using namespace platform;

// A real window over a stand-in for the game's menu, in English.
class ServiceScreensTest : public testing::Test {
 protected:
  ServiceScreensTest() {
    table.Load(Resources::LoadText("Common"));
    table.SetLanguage("English");
    auto& title = world.scene.CreateObject("Title", &world.ui.GetTransform()).AddComponent<Label>();
    title.SetSize({500, 100});
    title.SetFontSize(72);
    title.SetText("Gust Panda");
    title.GetTransform().SetLocalPosition({0, 300, 0});
  }

  // Runs `frames` frames and writes the last one to GP_BINARY_DIR/<name>.png.
  void Screenshot(int frames, const std::string& name) {
    world.loop.RunFrames(frames);
    Png::Write(std::string(GP_BINARY_DIR "/") + name + ".png", world.window.LastFrame());
  }
  // Press and release go into separate frames, so that the UI sees the pointer down before it
  // comes up. Two frames have passed on return, which counts wherever a test reckons in frames.
  void Tap(Vector2 units) {
    world.backend.Script().PointerDown(UIRoot::UIToScreen(units));
    world.loop.RunFrame();
    world.backend.Script().PointerUp(UIRoot::UIToScreen(units));
    world.loop.RunFrame();
  }

  gptest::WindowWorld world;
  // A reference into the world's context, so it has to stay declared after world; the constructor
  // already uses it.
  LocalizationTable& table = world.scene.GetContext().Get<LocalizationTable>();
};

// 2026-12-20 12:00 UTC, and the days before it.
constexpr std::int64_t Noon = 1'797'768'000;
// In seconds, as Noon is: 24 * 60 * 60 = 86'400.
constexpr std::int64_t Day = 86'400;

TEST_F(ServiceScreensTest, TheHouseVideoPlaysItsClipUntilItIsSkipped) {
  HouseVideo video(world.scene.GetContext(), true, HouseVideo::DefaultSeconds, game::SpriteTable::ForServiceScreens());
  video.Initialize("1234567");
  std::optional<ShowResult> result;
  video.Show("rewardedVideo", [&](ShowResult r) { result = r; });
  Screenshot(80, "service-house-video-e2e");
  ASSERT_TRUE(video.Showing());
  // At 60 frames a second, 80 frames take 1.333 s off the clip. The tolerance of 0.001 s is far
  // below the 0.0167 s of one frame, so a single frame too many or too few fails.
  EXPECT_NEAR(video.Showing()->Remaining(), HouseVideo::DefaultSeconds - 80.0f / 60, 1e-3);
  Tap({0, -330});
  EXPECT_EQ(result, ShowResult::Skipped);
}

// Over a dark title right behind its middle, each card is drawn exactly as over nothing: no
// trace of what lies behind it can be read through it.
TEST_F(ServiceScreensTest, NothingBehindACardShowsThroughIt) {
  auto& behind = world.scene.CreateObject("Behind", &world.ui.GetTransform()).AddComponent<Label>();
  behind.SetSize({500, 300});
  behind.SetFontSize(110);
  behind.SetColor(Color::Black());
  behind.SetText("Gust\nPanda");
  const std::vector<GamesDatabase::ScoreRow> rows{{"panda", 12, Noon}};
  const std::vector<AchievementEntry> catalogue{{"a", "Hammer", ""}, {"b", "Beach", ""}};
  // Each entry opens one kind of screen and returns it as the common base, so that the same
  // comparison runs over all three. They capture rows and catalogue by reference, which therefore
  // have to outlive the loop.
  const std::function<ServiceScreen&()> screens[] = {
      [&]() -> ServiceScreen& {
        return ServiceScreen::Open<SignInPrompt>(world.scene, "SignIn", "panda", "Panda", nullptr);
      },
      [&]() -> ServiceScreen& {
        return ServiceScreen::Open<LeaderboardScreen>(world.scene, "Board", rows, UserAccount{"panda", "panda"});
      },
      [&]() -> ServiceScreen& {
        return ServiceScreen::Open<AchievementsScreen>(world.scene, "Achievements", catalogue,
                                                       std::vector<AchievementRecord>{});
      }};
  for (const auto& open : screens) {
    behind.SetEnabled(true);
    ServiceScreen& screen = open();
    // The two pictures are taken one frame apart, so a card still moving as it opens would itself
    // show up as a difference.
    world.loop.RunFrames(30);
    const Image over = world.window.LastFrame();
    behind.SetEnabled(false);
    world.loop.RunFrame();
    const Image bare = world.window.LastFrame();
    // The middle of every card: 400 x 300 units, 0.96 pixels each.
    int differing = 0;
    // 400 units make 384 pixels and 300 make 288, so the area reaches 192 and 144 pixels to each
    // side of the centre at (270, 480).
    for (int y = 480 - 144; y < 480 + 144; ++y) {
      for (int x = 270 - 192; x < 270 + 192; ++x) {
        const Color a = over.GetPixel(x, y), b = bare.GetPixel(x, y);
        const float difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        // A pixel counts once, by its most different channel. On a scale of 255 steps a difference
        // of 2 passes and one of 3 counts.
        differing += difference > 2.5f / 255 ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << screen.Owner().Name();
    screen.Close();
    // Gives the closed screen time to go before the next one opens over the same place. The
    // reference must not be used after this.
    world.loop.RunFrames(30);
  }
}

TEST_F(ServiceScreensTest, TheGamesServiceAsksForTheSignInAndShowsTheBoardAndTheAchievements) {
  const gptest::TempFolder folder;
  const game::GameServiceIds ids = game::GameServiceIds::Read(Settings::Parse("{}", "defaults"));
  {
    // The other players' rows are written and this connection is closed before the service opens
    // the file. Their dates run from two to six days before Noon.
    GamesDatabase others(folder / "games.sqlite");
    const std::pair<const char*, std::int64_t> scores[] = {
        {"mei", 212}, {"bamboo_fan", 1480}, {"kit", 97}, {"oolong", 3}, {"Алиса", 655}};
    for (std::size_t i = 0; i < std::size(scores); ++i)
      others.RecordScore(ids.leaderboard_player_scores, scores[i].first, scores[i].second, Noon - Day * (i + 2));
  }
  std::int64_t now = Noon;
  LocalGamesService service(
      world.scene.GetContext(), folder / "games.sqlite", UserAccount{"panda", "Panda Bear"}, ids.Catalogue(),
      [&] { return now; }, game::SpriteTable::ForServiceScreens().mascot);
  service.Activate();
  std::optional<bool> signedIn;
  service.SignIn([&](bool accepted) { signedIn = accepted; });
  Screenshot(20, "service-sign-in-e2e");
  // The accept button of the prompt, which the picture before it has just shown.
  Tap({0, -145});
  EXPECT_EQ(signedIn, true);

  for (const auto item : {game::BallId::Hammer, game::BallId::Beach, game::BallId::ToiletPaper, game::BallId::Bread})
    service.ReportProgress(ids.Achievement(item), 100, {});
  // 777 ranks second, between 1480 and 655, and makes the board six rows long. The tap on the
  // close button further down depends on that number.
  service.ReportScore(ids.leaderboard_player_scores, 777, {});
  world.loop.RunFrames(2);
  service.ShowLeaderboard(ids.leaderboard_player_scores);
  Screenshot(15, "service-leaderboard-e2e");
  ASSERT_TRUE(service.Leaderboard());
  // The close button of a board of six rows.
  Tap({0, -262});
  world.loop.RunFrame();
  EXPECT_FALSE(service.Leaderboard());

  service.ShowAchievements();
  Screenshot(15, "service-achievements-e2e");
  ASSERT_TRUE(service.Achievements());
  world.backend.Script().Tap(KeyCode::Escape);
  world.loop.RunFrames(3);
  EXPECT_FALSE(service.Achievements());

  // Russian names run about a third longer.
  table.SetLanguage("Russian");
  service.ShowAchievements();
  Screenshot(15, "service-achievements-russian-e2e");
  // Closed before the board opens, so the last picture shows the board alone.
  service.Achievements()->Close();
  service.ShowLeaderboard(ids.leaderboard_player_scores);
  Screenshot(15, "service-leaderboard-russian-e2e");
}

// A name of nothing but a zero-width space shows as an empty row, and the board as ever.
TEST_F(ServiceScreensTest, ABoardWithANameThatHasNoWidthShowsAndCloses) {
  const gptest::TempFolder folder;
  const game::GameServiceIds ids = game::GameServiceIds::Read(Settings::Parse("{}", "defaults"));
  {
    GamesDatabase others(folder / "games.sqlite");
    // Plays the part of an earlier run in which the player accepted, so the sign-in below opens no
    // prompt and needs no tap.
    others.RememberSignIn("panda", Noon - Day);
    // With 300 against 212 the name without width takes the first row, so it is sure to be drawn.
    others.RecordScore(ids.leaderboard_player_scores, "\u200B", 300, Noon - Day);
    others.RecordScore(ids.leaderboard_player_scores, "mei", 212, Noon - Day);
  }
  LocalGamesService service(
      world.scene.GetContext(), folder / "games.sqlite", UserAccount{"panda", "panda"}, ids.Catalogue(),
      [] { return Noon; }, game::SpriteTable::ForServiceScreens().mascot);
  service.Activate();
  service.SignIn({});
  world.loop.RunFrame();
  ASSERT_TRUE(service.IsSignedIn()) << "again, without asking";
  // Starts only now, so the count covers the showing of the board and not the setup before it.
  const gptest::LogCapture log;
  service.ShowLeaderboard(ids.leaderboard_player_scores);
  Screenshot(2, "service-leaderboard-zero-width-e2e");
  ASSERT_TRUE(service.Leaderboard());
  EXPECT_EQ(log.Count(LogType::Warning), 0);
  world.backend.Script().Tap(KeyCode::Escape);
  world.loop.RunFrames(3);
  EXPECT_FALSE(service.Leaderboard());
  // Read through a new connection. The two rows are the ones stored above; the signed-in player
  // reported no score and has none.
  const auto rows = GamesDatabase(folder / "games.sqlite").TopScores(ids.leaderboard_player_scores, 10);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 2u) << "the board is kept as it was";
}

}  // namespace
