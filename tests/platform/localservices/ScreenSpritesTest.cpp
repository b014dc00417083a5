#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/localservices/AchievementsScreen.h"
#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/LeaderboardScreen.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/localservices/ServiceArt.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/localservices/SignInPrompt.h"
#include "platform/ui/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UIWorld.h"

namespace {

using platform::ServiceScreen;

// The service screens' sprites come from the atlas of the game's scene, which knows only the
// names it is told: every sprite a screen draws is one of the screens' own
// (ServiceScreen::SpriteNames) or one its caller named, and the caller's art is shown.
class ScreenSpritesTest : public testing::Test {
 protected:
  // The sprites on screen now.
  std::set<std::string> Drawn() const {
    std::set<std::string> names;
    for (const platform::Sprite* sprite : world.scene.FindObjectsOfType<platform::Sprite>()) {
      if (sprite->Enabled() && !sprite->SpriteName().empty()) names.insert(sprite->SpriteName());
    }
    return names;
  }
  // What Drawn() shows now, each checked against the names a screen may draw.
  std::set<std::string> Checked() const {
    const std::set<std::string> names = Drawn();
    for (const std::string& name : names) {
      const bool own = std::find(ServiceScreen::SpriteNames.begin(), ServiceScreen::SpriteNames.end(), name) !=
                       ServiceScreen::SpriteNames.end();
      EXPECT_TRUE(own || allowed.contains(name)) << name << " is drawn but neither listed nor named by the caller";
    }
    return names;
  }

  const gptest::LogCapture quiet;
  const gptest::TempFolder folder;
  gptest::UIWorld world;
  const platform::ServiceArt art{"Mascot", "Perch", "Puff", {"BallA", "BallB", "BallC"}};
  const platform::GamesCatalogue catalogue{{"board"}, {{"ach-a", "ItemA", ""}, {"ach-b", "ItemB", ""}}};
  const std::set<std::string> allowed{"Mascot", "Perch", "Puff", "BallA", "BallB", "BallC", "ItemA", "ItemB"};
};

TEST_F(ScreenSpritesTest, TheHouseVideoShowsTheCallersArtAndTheScreensOwnSprites) {
  platform::HouseVideo video(world.scene.GetContext(), true, 5, art);
  video.Initialize("1234567");
  video.Show("rewardedVideo", {});
  world.Frames(2);
  const std::set<std::string> shown = Checked();
  for (const char* name : {"Mascot", "Perch", "Puff", "BallA", "BallB", "BallC"})
    EXPECT_TRUE(shown.contains(name)) << name;
}

TEST_F(ScreenSpritesTest, TheGamesServicesScreensShowTheMascotAndTheAchievementsSprites) {
  platform::LocalGamesService service(world.scene.GetContext(), folder / "games.sqlite", {"kit", "Kit"}, catalogue, {},
                                      art.mascot);
  service.Initialize(service.DefaultConfiguration());
  service.Activate();
  service.SignIn({});
  world.Frames(1);
  ASSERT_TRUE(service.Prompt());
  EXPECT_TRUE(Checked().contains("Mascot"));
  service.Prompt()->Answer(true);
  world.Frames(2);

  service.ShowLeaderboard("board");
  world.Frames(2);
  ASSERT_TRUE(service.Leaderboard());
  Checked();
  service.Leaderboard()->Close();
  world.Frames(1);

  service.ShowAchievements();
  world.Frames(2);
  ASSERT_TRUE(service.Achievements());
  const std::set<std::string> shown = Checked();
  EXPECT_TRUE(shown.contains("ItemA"));
  EXPECT_TRUE(shown.contains("ItemB"));
}

}  // namespace
