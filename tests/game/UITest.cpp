/*
 * Calls the UI and the engine of a complete run scene as the buttons would, then reads the panels,
 * sprites and texts that result. Timed behaviour is checked just before and just after its moment.
 * The scene's video client, preferences, analytics and event recorder let a test set the
 * conditions and count the effects. The profile is shared through game::Profile::Instance(), so a
 * test sets the fields it depends on before it acts.
 */
#include "game/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Profile.h"
#include "platform/ui/TweenPosition.h"
#include "tests/support/RunScene.h"

namespace {

using common::TweenPanelState;
using game::BallId;
using Texts = std::vector<std::string>;

// A panel that is still sliding out counts as shown. Where a test needs to know that a panel is
// leaving, it compares the state with Hiding instead.
bool Shown(const common::TweenPanel* panel) { return panel->State() != TweenPanelState::Hidden; }

struct UITest : ::testing::Test {
  gptest::RunScene world;

  void SetUp() override { world.Frames(1); }
  const platform::TweenPosition& Hint() const { return *world.swipeTip->GetComponent<platform::TweenPosition>(); }
};

// Builds its own scene for each value instead of using UITest, because the stored switch must be
// set before the first frame and that fixture has already run one.
TEST(UIStartUp, ShowsTheMenuTheStoredSoundSwitchAndInitialisesTheVideoClient) {
  for (const bool sound : {true, false}) {
    gptest::RunScene world;
    game::Profile::Instance().Sound = sound;
    world.Frames(2);
    EXPECT_EQ(world.soundButton->SpriteName(), sound ? "Sound" : "NoSound");
    EXPECT_EQ(world.menu->State(), TweenPanelState::Opened);
    EXPECT_EQ(world.menuHint->State(), TweenPanelState::Opened);
    EXPECT_FALSE(Shown(world.ingame));
    EXPECT_EQ(world.video->gameId, "4217304") << "the id for platforms other than Android";
  }
}

// The ticks come at 1, 3, 5 and 7 s, and the checks follow each by 0.1 s. The panel is closed for
// the tick at 5 s. The last play was backward, so the tick at 7 s goes forward only if the closed
// one left the direction alone.
TEST_F(UITest, TheSwipeHintPlaysForwardAfterOneSecondThenBackEveryTwoWhileItsPanelIsOpen) {
  world.Seconds(0.9);
  EXPECT_FALSE(Hint().Enabled());
  world.Seconds(0.2);
  EXPECT_TRUE(Hint().Enabled());
  EXPECT_TRUE(Hint().PlaysForward());
  world.Seconds(2);
  EXPECT_FALSE(Hint().PlaysForward()) << "3 s after start-up";

  world.menuHint->Hide(0.0f);
  world.Seconds(2);
  EXPECT_FALSE(Hint().Enabled()) << "a closed panel plays nothing";
  world.menuHint->Show(0.0f);
  world.Seconds(2);
  EXPECT_TRUE(Hint().PlaysForward()) << "the closed tick did not flip the direction";
}

// One end of a run: what holds when it ends and which single panel must follow.
struct EndCase {
  const char* name;
  bool videoReady;
  bool continued;
  bool itemKnown;
  // The panel that should be shown: "continue", "unlock" or "result".
  std::string panel;
};

class RunEnd : public UITest, public ::testing::WithParamInterface<EndCase> {};

// The panda's item is Banana: it has not fallen in this scene.
TEST_P(RunEnd, OffersAContinueOnceUnlocksANewItemOrShowsTheResult) {
  const EndCase& c = GetParam();
  world.video->ready = c.videoReady;
  game::Profile& profile = game::Profile::Instance();
  profile.BestScore = std::int64_t{57};
  if (c.itemKnown) profile.UnlockedItems = {BallId::Banana};
  // Read before the result opens, so that only saves made by OpenResult are counted.
  const int flushes = world.prefs->FlushCount();

  // The offer comes first: it needs a ready video and a run not yet continued. Otherwise a new
  // item gets its card, and a known one leads to the result. In the "Offer" case the item is new
  // as well, yet nothing is saved or reported until the offer is settled.
  world.ui->OpenResult(12, c.continued);
  EXPECT_EQ(world.resultScore->Text(), "12");
  EXPECT_EQ(world.maxScore->Text(), "MAX: 57");
  EXPECT_EQ(Shown(world.continueOffer), c.panel == "continue");
  EXPECT_EQ(Shown(world.itemUnlocked), c.panel == "unlock");
  EXPECT_EQ(Shown(world.result), c.panel == "result");
  if (c.panel == "unlock") {
    EXPECT_EQ(world.prefs->FlushCount(), flushes + 1);
    // Loaded afresh from the preferences, so this sees what was stored and not the profile in
    // memory.
    EXPECT_EQ(game::Profile::Load().UnlockedItems, std::vector{BallId::Banana}) << "stored before the panel shows";
    EXPECT_EQ(world.unlockedItem->SpriteName(), "Banana");
    EXPECT_EQ(world.analytics->events, Texts{"ItemUnlocked Item=Banana"});
    // Closing the card opens the result at once, while the card is still sliding out.
    world.ui->CloseItemUnlocked();
    EXPECT_EQ(world.itemUnlocked->State(), TweenPanelState::Hiding);
    EXPECT_TRUE(Shown(world.result));
  } else {
    EXPECT_EQ(world.prefs->FlushCount(), flushes);
    EXPECT_TRUE(world.analytics->events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnd,
                         ::testing::Values(EndCase{"Offer", true, false, false, "continue"},
                                           EndCase{"ContinuedBefore", true, true, false, "unlock"},
                                           EndCase{"NoVideoKnownItem", false, false, true, "result"},
                                           EndCase{"NoVideoNewItem", false, false, false, "unlock"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, ThePlayScreensComeHalfASecondAfterTheMenuLeaves) {
  world.engine->Play();
  EXPECT_EQ(world.menu->State(), TweenPanelState::Hiding);
  EXPECT_TRUE(world.pauseButton->Enabled());
  EXPECT_TRUE(world.abortButton->Enabled());
  world.Seconds(0.45);
  EXPECT_FALSE(Shown(world.ingame));
  world.Seconds(0.1);
  EXPECT_TRUE(Shown(world.ingame));
}

TEST_F(UITest, PauseStopsTheGameClockAndTogglesBack) {
  world.engine->Play();
  world.ui->Pause();
  EXPECT_EQ(world.scene.Clock().TimeScale(), 0);
  EXPECT_EQ(world.ui->PauseButton->SpriteName(), "Resume");
  world.Seconds(5);
  // The wind's wait runs on game time: 5 s of pause bring none, and 3.1 s after resuming are
  // enough for the first.
  EXPECT_EQ(world.recorder.Count("wind"), 0);
  world.ui->Pause();
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  EXPECT_EQ(world.ui->PauseButton->SpriteName(), "Pause");
  world.Seconds(3.1);
  EXPECT_EQ(world.recorder.Count("wind"), 1);
}

TEST_F(UITest, AbortWhilePausedRunsTheGameAgainAndReturnsToTheMenuTwoSecondsLater) {
  world.engine->Play();
  world.Seconds(1);
  world.ui->Pause();
  world.ui->Abort();
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  EXPECT_EQ(world.ui->PauseButton->SpriteName(), "Pause") << "the next run starts unpaused";
  EXPECT_FALSE(world.pauseButton->Enabled());
  EXPECT_FALSE(world.abortButton->Enabled());
  EXPECT_EQ(world.panda->Animator->CurrentState(), "Fall");
  EXPECT_EQ(world.ingame->State(), TweenPanelState::Hiding);
  // 1.9 and then 2.1 s after the abort, on both sides of the two seconds.
  world.Seconds(1.9);
  EXPECT_EQ(world.recorder.Count("abort"), 0);
  world.Seconds(0.2);
  EXPECT_EQ(world.recorder.Count("abort"), 1);
  EXPECT_TRUE(Shown(world.menu));
}

TEST_F(UITest, HeartsShowTheCountAndTheWarningAtNone) {
  // Pairs of a heart count and the hearts drawn for it. A count below zero is treated as none.
  const std::vector<std::pair<int, int>> cases{{3, 3}, {2, 2}, {0, 0}, {-1, 0}};
  for (const auto& [hearts, drawn] : cases) {
    world.ui->UpdateHearts(hearts);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.hearts[i]->Enabled(), i < drawn) << hearts << " " << i;
    EXPECT_EQ(world.warning->ActiveSelf(), hearts <= 0) << hearts;
  }
}

TEST_F(UITest, BackToTheMenuResetsThePandaAndSlidesTheStageHome) {
  world.engine->Play();
  world.panda->Continue();
  world.engine->Stop(0);
  // The panda's item is new here, so the stop opened the item's card. It has to be closed to reach
  // the result, which ReturnToMenu hides.
  world.ui->CloseItemUnlocked();
  world.Seconds(1);
  // Asserted because the final check for 0 would prove nothing if the stage had never left home.
  ASSERT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, -15);
  world.ui->ReturnToMenu();
  EXPECT_EQ(world.result->State(), TweenPanelState::Hiding);
  EXPECT_TRUE(Shown(world.menu));
  EXPECT_EQ(world.panda->Hearts(), 3);
  world.Seconds(0.6);
  EXPECT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, 0);
}

}  // namespace
