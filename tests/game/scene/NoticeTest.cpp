/*
 * Tests that a failed profile save brings up the notice card, that it shows the right text, and
 * that it leaves on time. The tests share a small world whose profile saves into preferences that
 * can be told to fail. The first test steps that world frame by frame through a table of timed
 * saves, the second checks the wording in two languages, and the third swaps in SQLite preferences
 * over a fake storage.
 */
#include "game/scene/Notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/profile/Profile.h"
#include "game/text/Localizer.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "tests/support/FakeStorageSync.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UIWorld.h"

namespace {

using game::Notice;

constexpr double ShownFor = Notice::FadeInSeconds + Notice::ShownSeconds + Notice::FadeOutSeconds;
constexpr double Frame = 1.0 / 60;

// The notice on a UI root, with the profile in the world's preferences, in memory.
struct NoticeWorld {
  gptest::UIWorld world;
  game::Widgets widgets{world.scene};
  // Members initialise in declaration order: the widgets need the world's scene, and the notice
  // needs both, so this order must stay.
  Notice& notice = Notice::Build(widgets, world.root);

  NoticeWorld() { world.Frames(1); }

  bool Visible() const { return notice.Card->Owner().ActiveInHierarchy(); }
  // Saves the profile, into preferences that take it or fail.
  void Save(bool fails) {
    platform::Context& context = world.scene.GetContext();
    // The cast is unchecked, so this works only while the store is the in-memory one. A test that
    // installs another store has to save through the profile directly.
    static_cast<platform::MemoryPreferences&>(context.Get<platform::Prefs>().Store()).FailFlushes(fails);
    context.Get<game::Profile>().Save();
  }
};

struct SaveAt {
  double seconds;
  bool fails;
};

struct NoticeCase {
  const char* what;
  // In ascending order of time, since the loop that plays them only moves forward.
  std::vector<SaveAt> saves;
  float timeScale;
  // How often the notice comes on screen, and when it has left for good.
  int appearances;
  // In unscaled seconds from the start of the loop; 0 where the notice never comes.
  double goneAt;
};

TEST(Notice, ComesOnceForEveryFailedSaveAndFadesInRealTime) {
  const NoticeCase cases[] = {
      {"a save that works", {{0.5, false}}, 1, 0, 0},
      {"one failed save", {{0.5, true}}, 1, 1, 0.5 + ShownFor},
      {"two failures apart", {{0.5, true}, {5, true}}, 1, 2, 5 + ShownFor},
      {"two failures in one frame", {{0.5, true}, {0.5, true}}, 1, 1, 0.5 + ShownFor},
      {"a failure while shown starts it again", {{0.5, true}, {2, true}}, 1, 1, 2 + ShownFor},
      {"the game paused", {{0.5, true}}, 0, 1, 0.5 + ShownFor},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::LogCapture log;
    NoticeWorld scene;
    scene.world.scene.Clock().SetTimeScale(c.timeScale);
    EXPECT_FALSE(scene.Visible());
    const double start = scene.world.scene.Clock().UnscaledTimeAsDouble();
    std::size_t next = 0;
    int appearances = 0;
    double goneAt = 0;
    float firstAlpha = -1;
    float brightest = 0;
    // Runs on the unscaled clock, so the paused case, with a time scale of 0, still reaches 10
    // seconds.
    for (double now = 0; now < 10; now = scene.world.scene.Clock().UnscaledTimeAsDouble() - start) {
      const bool before = scene.Visible();
      // Plays every save that is due before the frame runs, so two failures at 0.5 reach the
      // notice within one frame and count as one appearance.
      for (; next < c.saves.size() && c.saves[next].seconds <= now; ++next) scene.Save(c.saves[next].fails);
      scene.world.Frames(1);
      const bool after = scene.Visible();
      if (!before && after) {
        ++appearances;
        firstAlpha = scene.notice.Card->Alpha();
      }
      if (after) brightest = std::max(brightest, scene.notice.Card->Alpha());
      // A later disappearance overwrites an earlier one, so the last counts. The card went during
      // the frame that began at `now`, hence the added frame.
      if (before && !after) goneAt = now + Frame;
    }
    EXPECT_EQ(appearances, c.appearances);
    // Saves and disappearances are seen only at frame steps, so each may be off by about a frame.
    EXPECT_NEAR(goneAt, c.goneAt, 2 * Frame);
    EXPECT_FALSE(scene.notice.Showing());
    if (c.appearances > 0) {
      EXPECT_LT(firstAlpha, 0.5f) << "it fades in";
      EXPECT_EQ(brightest, 1.0f);
    }
  }
}

TEST(Notice, SaysSoInThePlayersLanguage) {
  const gptest::LogCapture log;
  NoticeWorld scene;
  platform::LocalizationTable& table = scene.world.scene.GetContext().Get<platform::LocalizationTable>();
  game::Localizer::Initialize(table, platform::SystemLanguage::English);
  const auto* label = scene.notice.SaveFailedLine->GetComponent<platform::Label>();
  ASSERT_NE(label, nullptr);
  // The second language is set two frames after the first failure, while the card is still up, so
  // the text has to change on a notice already showing.
  for (const auto& [language, text] :
       {std::pair{"English", "Progress cannot be saved"}, {"Russian", "Прогресс не сохранён"}}) {
    table.SetLanguage(language);
    scene.Save(true);
    scene.world.Frames(2);
    EXPECT_EQ(label->Text(), text);
    EXPECT_TRUE(label->Owner().ActiveInHierarchy());
    EXPECT_FALSE(scene.notice.LinkFailedLine->ActiveSelf()) << "one line at a time";
  }
}

TEST(Notice, ComesWhenTheStorageIsRefusedAndTheGamePlaysOn) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  gptest::FakeStorageSync storage;
  NoticeWorld scene;
  platform::Context& context = scene.world.scene.GetContext();
  context.Get<platform::Prefs>().Install(std::make_unique<platform::SqlitePreferences>(
      folder / "prefs.sqlite", platform::SqlitePreferences::Access::ReadWrite, storage));
  game::Profile& profile = context.Get<game::Profile>();
  EXPECT_TRUE(profile.Save());
  scene.world.Frames(2);
  EXPECT_FALSE(scene.Visible());

  storage.refused = true;
  profile.BestScore = 12;
  EXPECT_FALSE(profile.Save());
  scene.world.Frames(2);
  EXPECT_TRUE(scene.Visible());
  EXPECT_TRUE(scene.notice.SaveFailedLine->ActiveSelf());
  EXPECT_EQ(profile.BestScore.Long(), 12) << "the game goes on with what it has";
  EXPECT_EQ(storage.committed, 2);
}

}  // namespace
