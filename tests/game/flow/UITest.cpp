#include "game/flow/UI.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/services/GamesServices.h"
#include "game/audio/AudioPlayer.h"
#include "game/profile/Profile.h"
#include "game/services/GameServiceIds.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/TweenPosition.h"
#include "tests/support/FakeGamesServices.h"
#include "tests/support/InstalledClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunScene.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSettings.h"

namespace {

using common::TweenPanelState;
using game::BallId;
using gptest::RunScene;
using FakeReply = gptest::FakeGamesServices::Reply;
using Texts = std::vector<std::string>;

// Opening, Opened and Hiding all count as shown, so two panels can be shown at once while one
// replaces the other.
bool Shown(const common::TweenPanel* panel) { return panel->State() != TweenPanelState::Hidden; }

// A run scene one frame old, so the scene's objects have been through a frame before a test calls
// them. Fixtures built on this one do their own set-up in the constructor, before that frame.
struct UITest : ::testing::Test {
  gptest::RunScene world;

  void SetUp() override { world.Frames(1); }
  const platform::TweenPosition& Hint() const { return *world.swipeTip->GetComponent<platform::TweenPosition>(); }
};

// Needs a scene that has not run yet, since the sound switch is set before the first frame. It
// therefore builds one for each value and does not use the UITest fixture.
TEST(UIStartUp, ShowsTheMenuTheStoredSoundSwitchAndInitialisesTheVideoClient) {
  for (const bool sound : {true, false}) {
    gptest::RunScene world;
    world.Profile().Sound = sound;
    world.Frames(2);
    EXPECT_EQ(world.soundButton->SpriteName(), sound ? "Sound" : "NoSound");
    EXPECT_EQ(world.menu->State(), TweenPanelState::Opened);
    EXPECT_EQ(world.menuHint->State(), TweenPanelState::Opened);
    EXPECT_FALSE(Shown(world.ingame));
    EXPECT_EQ(world.video->gameId, "4217304") << "the id for platforms other than Android";
  }
}

// The hint's ticks are at 1, 3, 5 and 7 s. The checks at 1.1, 3.1, 5.1 and 7.1 s see forward,
// backward, nothing and forward, so the tick that met a closed panel kept the direction for the
// next.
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

// The three conditions that choose the panel at the end of a run, and the panel they lead to. The
// name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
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
  game::Profile& profile = world.Profile();
  profile.BestScore = std::int64_t{57};
  if (c.itemKnown) profile.UnlockedItems = {BallId::Banana};
  // The baseline for the saves: a new item must add exactly one, and the other outcomes none.
  const int flushes = world.prefs->FlushCount();

  // 12 stays below the best score of 57, so the best line keeps 57. Both lines are written
  // whichever panel opens.
  world.ui->OpenResult(12, c.continued);
  EXPECT_EQ(world.resultScore->Text(), "12");
  EXPECT_EQ(world.maxScore->Text(), "MAX: 57");
  EXPECT_EQ(Shown(world.continueOffer), c.panel == "continue");
  EXPECT_EQ(Shown(world.itemUnlocked), c.panel == "unlock");
  EXPECT_EQ(Shown(world.result), c.panel == "result");
  // The effect source may be playing something else or hold no clip, so it is asked whether it
  // plays before the clip's name is read.
  const bool unlockSounds = world.effects->IsPlaying() && world.effects->Clip()->Name() == "Unlocked";
  EXPECT_EQ(unlockSounds, c.panel == "unlock") << "the unlock sound, for a new item only";
  if (c.panel == "unlock") {
    EXPECT_EQ(world.prefs->FlushCount(), flushes + 1);
    // Read from the stored profile, not the one in memory, to prove that the item was saved.
    EXPECT_EQ(world.StoredProfile().UnlockedItems, std::vector{BallId::Banana}) << "stored before the panel shows";
    EXPECT_EQ(world.unlockedItem->SpriteName(), "Banana");
    EXPECT_EQ(world.analytics->events, Texts{"ItemUnlocked Item=Banana"});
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

// One run with its ends in order, the best score it began with, and whether the result must
// celebrate a record.
struct RecordCase {
  const char* name;
  std::int64_t best;
  // The scores at the run's ends: every one but the last is continued.
  std::vector<int> ends;
  bool itemNew;
  bool record;
};

class NewRecord : public UITest, public ::testing::WithParamInterface<RecordCase> {};

// The result panel says so, with its fanfare, when the run beat the best score it began with,
// however many ends it had; the fanfare waits for the panel after the item card.
TEST_P(NewRecord, IsCelebratedOnTheResultWhenTheRunBeatTheBestItBeganWith) {
  const RecordCase& c = GetParam();
  // Set before Play: the record is judged against the best score at the start of the run.
  world.Profile().BestScore = c.best;
  if (!c.itemNew) world.Profile().UnlockedItems = {BallId::Banana};
  world.engine->Play();
  world.video->ready = true;
  // Every end but the last goes through the offer. The engine is told to continue directly,
  // without the video, because only the scores matter here.
  for (std::size_t i = 0; i + 1 < c.ends.size(); ++i) {
    world.engine->Stop(c.ends[i]);
    ASSERT_TRUE(Shown(world.continueOffer));
    EXPECT_EQ(world.effects->Clip(), nullptr) << "no fanfare before the result";
    world.engine->Continue();
  }
  // Without a ready video the last end, which may also be the first, goes past the offer to the
  // item card or the result.
  world.video->ready = false;
  world.engine->Stop(c.ends.back());
  if (c.itemNew) {
    ASSERT_TRUE(Shown(world.itemUnlocked));
    EXPECT_FALSE(Shown(world.result));
    EXPECT_EQ(world.effects->Clip()->Name(), "Unlocked");
    // The scene's one effect source is free again.
    world.Seconds(0.3);
    // Closing the card is what opens the result, and only then may the fanfare sound.
    world.ui->CloseItemUnlocked();
  }
  ASSERT_TRUE(Shown(world.result));
  EXPECT_EQ(world.newRecord->ActiveSelf(), c.record);
  // No effect has to have been played by now, so the clip may be null and is tested first.
  const bool fanfare = world.effects->Clip() && world.effects->Clip()->Name() == "NewRecord";
  EXPECT_EQ(fanfare, c.record);
}

// A score equal to the best is no record: 10 against 10 fails, 11 passes. In the case {12, 12} the
// run passes 10 at its first end, and the second end adds nothing. A comparison with a best
// already raised to 12 would miss that record, so the start value has to be kept across the
// continue.
INSTANTIATE_TEST_SUITE_P(Cases, NewRecord,
                         ::testing::Values(RecordCase{"Beaten", 10, {11}, false, true},
                                           RecordCase{"Equalled", 10, {10}, false, false},
                                           RecordCase{"Below", 10, {4}, false, false},
                                           RecordCase{"TheFirstPointEver", 0, {1}, false, true},
                                           RecordCase{"NoPointEver", 0, {0}, false, false},
                                           RecordCase{"BeatenBeforeTheContinue", 10, {12, 12}, false, true},
                                           RecordCase{"BeatenAfterTheContinue", 10, {8, 15}, false, true},
                                           RecordCase{"ContinuedBelow", 10, {3, 9}, false, false},
                                           RecordCase{"AfterANewItem", 10, {11}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, TheResultsBestScoreLineIsWrittenInTheCurrentLanguage) {
  world.Profile().BestScore = std::int64_t{57};
  world.scene.GetContext().Get<platform::LocalizationTable>().SetLanguage("Russian");
  // The language is switched after the scene has started, so the line must be looked up when the
  // result opens and not once at start-up.
  world.ui->OpenResult(12, true);
  EXPECT_EQ(world.maxScore->Text(), "РЕКОРД: 57");
}

TEST_F(UITest, ThePlayScreensComeHalfASecondAfterTheMenuLeaves) {
  world.engine->Play();
  EXPECT_EQ(world.menu->State(), TweenPanelState::Hiding);
  EXPECT_TRUE(world.pauseButton->Enabled());
  EXPECT_TRUE(world.abortButton->Enabled());
  // The checks are at 0.45 and 0.55 s, around the half second.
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
  // The pause comes in the same frame as the start of the run, so the wait for the wind has its
  // whole length left. 5 s of pause must use up none of it, and 3.1 s of play must complete it.
  world.Seconds(5);
  EXPECT_EQ(world.recorder.Count("wind"), 0);
  world.ui->Pause();
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  EXPECT_EQ(world.ui->PauseButton->SpriteName(), "Pause");
  world.Seconds(3.1);
  EXPECT_EQ(world.recorder.Count("wind"), 1);
}

TEST_F(UITest, AbortWhilePausedRunsTheGameAgainAndReturnsToTheMenuTwoSecondsLater) {
  // The abort is tried from a paused run because it has three things to undo together: the stopped
  // clock, the "Resume" sprite and the two enabled buttons.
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
  world.Seconds(1.9);
  EXPECT_EQ(world.recorder.Count("abort"), 0);
  world.Seconds(0.2);
  EXPECT_EQ(world.recorder.Count("abort"), 1);
  EXPECT_TRUE(Shown(world.menu));
}

// A pause that lands in the frame of the run's stop would outlive the in-game panel, where its
// button is: the stop runs the game again.
TEST_F(UITest, AStopWhilePausedRunsTheGameAgain) {
  // With the item already known, the stop leads straight to the result and no item card comes
  // between.
  world.Profile().UnlockedItems = {BallId::Banana};
  world.engine->Play();
  world.Seconds(1);
  world.ui->Pause();
  world.engine->Stop(4);
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  EXPECT_EQ(world.ui->PauseButton->SpriteName(), "Pause");
  // A panel's slide runs on while the game is paused, but its change to Hidden waits for game
  // time. Reaching Hidden here shows that the clock really runs again.
  world.Seconds(0.5);
  EXPECT_EQ(world.ingame->State(), TweenPanelState::Hidden);
  EXPECT_TRUE(Shown(world.result));
}

TEST_F(UITest, HeartsShowTheCountAndTheWarningAtNone) {
  // -1 stands for a count that has gone below zero: no heart is drawn and the warning shows, as
  // for 0.
  const std::vector<std::pair<int, int>> cases{{3, 3}, {2, 2}, {0, 0}, {-1, 0}};
  for (const auto& [hearts, drawn] : cases) {
    world.ui->UpdateHearts(hearts);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.hearts[i]->Enabled(), i < drawn) << hearts << " " << i;
    EXPECT_EQ(world.warning->ActiveSelf(), hearts <= 0) << hearts;
  }
}

// The in-game panel follows the run: a play shows the panda's score and three hearts, a hit
// takes a heart away, a continue leaves none and the warning.
TEST_F(UITest, TheScoreAndTheHeartsFollowTheRun) {
  const auto drawn = [this] {
    return std::count_if(world.hearts.begin(), world.hearts.end(), [](const auto* heart) { return heart->Enabled(); });
  };
  // Leaves a stale score and no hearts on the panel, so the 0 and the three hearts below can only
  // have been written by Play.
  world.ui->UpdateScore(7);
  world.ui->UpdateHearts(0);
  world.engine->Play();
  EXPECT_EQ(world.score->Text(), "0");
  EXPECT_EQ(drawn(), 3);
  EXPECT_FALSE(world.warning->ActiveSelf());
  // The ball needs time to reach the panda, so the scene runs until the hit is recorded. The
  // assert stops the test if none comes within the limit.
  world.engine->CreateBall(BallId::Tomato, 0);
  ASSERT_TRUE(world.RunUntil([this] { return world.recorder.Count("hit") == 1; }, 2));
  EXPECT_EQ(drawn(), 2);
  world.engine->Continue();
  EXPECT_EQ(drawn(), 0);
  EXPECT_TRUE(world.warning->ActiveSelf());
}

TEST_F(UITest, BackToTheMenuResetsThePandaAndSlidesTheStageHome) {
  world.engine->Play();
  world.panda->Continue();
  world.engine->Stop(0);
  // A fresh profile makes the run's item new, so the card stands between the stop and the result
  // that ReturnToMenu closes.
  world.ui->CloseItemUnlocked();
  world.Seconds(1);
  // Makes sure that the stage has moved to its place for a run. Without that, finding it at 0 in
  // the end would show no slide.
  ASSERT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, -15);
  world.ui->ReturnToMenu();
  EXPECT_EQ(world.result->State(), TweenPanelState::Hiding);
  EXPECT_TRUE(Shown(world.menu));
  EXPECT_EQ(world.panda->Hearts(), 3);
  world.Seconds(0.6);
  EXPECT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, 0);
}

// The continue offer of a run that ended with a video ready, and how the rewarded video ends.
struct OfferTest : UITest {
  // The constructor runs before SetUp, so the run starts and ends before the first frame and the
  // offer is already up when a test begins. The video has to be ready before Stop, which decides
  // on the offer. The events are cleared so that a test sees only what the video and the offer
  // report.
  OfferTest() {
    world.video->ready = true;
    world.engine->Play();
    world.engine->Stop(3);
    world.analytics->events.clear();
  }
};

// The video runs 3 s from its start, 1 s after the press: its result comes at 4 s.
TEST_F(OfferTest, AFinishedVideoContinuesTheRunOneSecondAfterItsEndWithAdWatchReportedAtTheEnd) {
  ASSERT_TRUE(Shown(world.continueOffer));
  // An empty result keeps the fake from answering by itself; FinishLate delivers the answer at the
  // moment the test chooses.
  world.video->results = {std::nullopt};
  const float pressed = world.Time();
  world.ui->ShowAds();
  EXPECT_EQ(world.continueOffer->State(), TweenPanelState::Hiding);
  // 0.95 and 1.05 s after the press, around the start of the video at 1 s.
  world.Seconds(0.95);
  EXPECT_EQ(world.video->calls.size(), 1u) << "only the initialisation yet";
  world.Seconds(0.1);
  EXPECT_EQ(world.video->calls.back(), "Show rewardedVideo");
  // Stops one frame short of 4 s after the press, so that the result lands on 4 s.
  world.Seconds(2.95 - RunScene::Frame);
  world.video->FinishLate(platform::ShowResult::Finished);
  EXPECT_EQ(world.analytics->events, Texts{"AdWatch"});
  EXPECT_EQ(world.recorder.Count("continue"), 0);
  ASSERT_TRUE(world.RunUntil([this] { return world.recorder.Count("continue") == 1; }, 2));
  // 1 s before the video, 3 s of video and 1 s after its end make 5 s. The tolerance of 0.05 s is
  // three frames at 60 a second.
  EXPECT_NEAR(world.recorder.Times("continue")[0] - pressed, 5, 0.05);
  EXPECT_FALSE(Shown(world.continueOffer));

  // Lost again: no second offer, whatever the video client says.
  world.engine->Stop(5);
  // The video client is still ready, so it is the earlier continue alone that rules the offer out.
  // The run's item is new, which leads to its card.
  EXPECT_FALSE(Shown(world.continueOffer));
  EXPECT_TRUE(Shown(world.itemUnlocked));
}

class UnfinishedVideo : public OfferTest, public ::testing::WithParamInterface<platform::ShowResult> {};

// A video that was skipped or failed gives no continue and no AdWatch event. The player gets the
// offer again and can still turn it down.
TEST_P(UnfinishedVideo, BringsTheOfferBackOneSecondAfterItsResultAndTheOfferCanStillBeDeclined) {
  world.video->results = {GetParam()};
  world.ui->ShowAds();
  world.Seconds(1 + RunScene::Frame);
  ASSERT_EQ(world.video->calls.back(), "Show rewardedVideo");
  // The fake's result came in the frame after the show.
  world.Seconds(0.9);
  EXPECT_EQ(world.continueOffer->State(), TweenPanelState::Hidden);
  // Together with the 0.9 s above this passes one second after the result, with a frame to spare
  // because the result came a frame after the show.
  world.Seconds(0.1 + RunScene::Frame);
  EXPECT_TRUE(Shown(world.continueOffer));
  // Long enough for a continue to have come if the unfinished video had wrongly scheduled one.
  world.Seconds(3);
  EXPECT_EQ(world.recorder.Count("continue"), 0);
  EXPECT_TRUE(world.analytics->events.empty());

  world.ui->SkipAds();
  EXPECT_EQ(world.continueOffer->State(), TweenPanelState::Hiding);
  EXPECT_TRUE(Shown(world.itemUnlocked)) << "the run's item is new";
}

INSTANTIATE_TEST_SUITE_P(Results, UnfinishedVideo,
                         ::testing::Values(platform::ShowResult::Skipped, platform::ShowResult::Failed),
                         [](const auto& info) {
                           return info.param == platform::ShowResult::Skipped ? "Skipped" : "Failed";
                         });

TEST_F(UITest, MuteTwiceRestoresTheSwitchTheVolumesAndTheSpriteAndSavesEachTime) {
  game::AudioPlayer& audio = *game::AudioPlayer::Instance(world.scene);
  const int flushes = world.prefs->FlushCount();
  // The sound is on at first, so the first press stores false and the second true. The music
  // source and an effect source must both follow the switch.
  for (const bool sound : {false, true}) {
    world.ui->Mute();
    EXPECT_EQ(world.StoredProfile().Sound.Bool(), sound) << "stored";
    EXPECT_EQ(world.soundButton->SpriteName(), sound ? "Sound" : "NoSound");
    EXPECT_EQ(audio.MusicAudioSource->Mute(), !sound);
    EXPECT_EQ(audio.EffectAudioSources[0]->Mute(), !sound);
  }
  EXPECT_EQ(world.prefs->FlushCount(), flushes + 2);
}

// The leaderboard and achievements buttons through GamesServices, with a player signed out.
struct ServiceButtonsTest : UITest {
  // The fake goes into the scene's context in place of a real client. It records each call as a
  // line of text and answers from its list of replies.
  gptest::FakeGamesServices& service = gptest::InstallClient<gptest::FakeGamesServices>(world.scene.GetContext());
  const game::GameServiceIds& ids = world.scene.GetContext().Get<game::GameServiceIds>();

  // The calls after the sign-in.
  Texts CallsSignedIn() const {
    // Leaves out everything up to and including the sign-in, so a test compares only what the
    // button led to. It returns nothing if no sign-in was asked for.
    const auto signIn = std::find(service.calls.begin(), service.calls.end(), "SignIn");
    return signIn == service.calls.end() ? Texts{} : Texts(signIn + 1, service.calls.end());
  }
};

TEST_F(ServiceButtonsTest, TheAchievementsGoInTheTablesOrderBeforeTheScreenOpens) {
  // Hammer was unlocked first, yet Beach is reported first: the order is that of the table of
  // items and not of the profile.
  world.Profile().UnlockedItems = {BallId::Hammer, BallId::Beach};
  world.ui->OpenAchievements();
  // Four frames are enough for the sign-in, both reports and the opening of the screen.
  world.Frames(4);
  EXPECT_EQ(CallsSignedIn(), (Texts{"ReportProgress " + ids.Achievement(BallId::Beach) + " 100",
                                    "ReportProgress " + ids.Achievement(BallId::Hammer) + " 100", "ShowAchievements"}));
  EXPECT_EQ(world.analytics->events, Texts{"PostAchievements"});
}

// One press of a service button: the replies of the service, the calls that must follow the
// sign-in and the events reported. An empty `calls` means that nothing may follow it.
struct ServiceCase {
  const char* name;
  std::vector<BallId> unlocked;
  FakeReply signIn;
  FakeReply report;
  // What follows the sign-in, with {board} and {grenade} for those ids.
  Texts calls;
  Texts events;
};

class ServiceButton : public ServiceButtonsTest, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(ServiceButton, ShowsItsScreenAndReportsItOnlyWhenEveryReportWasAccepted) {
  const ServiceCase& c = GetParam();
  service.signInReplies = {c.signIn};
  service.reportReplies = {c.report};
  world.Profile().UnlockedItems = c.unlocked;
  // The name of a case also chooses the button: one that begins with "Leaderboard" opens the
  // leaderboard, the others open the achievements.
  const bool leaderboard = std::string_view(c.name).starts_with("Leaderboard");
  leaderboard ? world.ui->OpenLeaderboard() : world.ui->OpenAchievements();
  world.Frames(4);
  Texts expected;
  // The ids belong to the scene, which does not exist yet when the table of cases is built, so the
  // cases hold placeholders that are filled in here. Each call is a copy, because the shared
  // parameter must stay unchanged. "ReportScore {board} 0" becomes the same text with the
  // leaderboard's id.
  for (std::string call : c.calls) {
    for (const auto& [name, id] :
         {std::pair{"{board}", ids.leaderboard_player_scores}, {"{grenade}", ids.Achievement(BallId::Grenade)}}) {
      if (const auto at = call.find(name); at != std::string::npos) call.replace(at, std::string_view(name).size(), id);
    }
    expected.push_back(call);
  }
  EXPECT_EQ(CallsSignedIn(), expected);
  EXPECT_EQ(world.analytics->events, c.events);
  // A refusal must end the request too. Otherwise the services would stay busy after it.
  EXPECT_FALSE(common::GamesServices::Of(world.scene).Busy());
}

// The best score is 0 in a fresh profile.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceButton,
    ::testing::Values(
        ServiceCase{"LeaderboardBestScore0",
                    {},
                    FakeReply::Accept,
                    FakeReply::Accept,
                    {"ReportScore {board} 0", "ShowLeaderboard {board}"},
                    {"PostScores"}},
        ServiceCase{
            "LeaderboardReportRefused", {}, FakeReply::Accept, FakeReply::Refuse, {"ReportScore {board} 0"}, {}},
        ServiceCase{"LeaderboardSignInRefused", {}, FakeReply::Refuse, FakeReply::Accept, {}, {}},
        ServiceCase{"AchievementsNoneUnlocked",
                    {},
                    FakeReply::Accept,
                    FakeReply::Accept,
                    {"ShowAchievements"},
                    {"PostAchievements"}},
        ServiceCase{"AchievementsReportRefused",
                    {BallId::Grenade},
                    FakeReply::Accept,
                    FakeReply::Refuse,
                    {"ReportProgress {grenade} 100"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link handler on the PATH that writes its arguments, one a line, to a file beside itself,
// and exits with `status` (3: xdg-open's "no method available", as on a desktop with no browser).
struct LinkHandler {
  // Becomes the whole PATH, so an xdg-open installed on the machine cannot be found, and a case
  // without a handler really has none.
  gptest::TempFolder folder;
  // Saved before the constructor body replaces the variable, and restored by the destructor.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";

  LinkHandler(bool installed, int status) {
    if (installed) {
      // The script needs nothing from the PATH it runs with: /bin/sh is an absolute path and
      // printf is built into the usual shells. "$0.argv" places the output beside the script,
      // where Arguments() looks for it.
      const auto opener = folder.Write(
          "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.argv\"\nexit " + std::to_string(status) + "\n");
      // The opener can only be started once its file is executable.
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    setenv("PATH", folder.Path().c_str(), 1);
  }
  ~LinkHandler() { setenv("PATH", path.c_str(), 1); }

  // What the handler was given, once every child process has ended and been reaped by the
  // game (which learns how it ended before it reaps it).
  std::string Arguments() const {
    siginfo_t info{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // waitid fails as soon as the process has no children left, which ends the loop. WNOHANG makes
    // it return at once while one still runs, and WNOWAIT leaves an ended child for the game to
    // reap, so that the game does not lose the exit status. The deadline of 10 s keeps a child
    // that never ends from hanging the test.
    while (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    // The file is read after the handler has ended, so it is complete. If it is missing, the
    // handler was never started.
    return std::filesystem::exists(folder / "xdg-open.argv") ? folder.ReadText("xdg-open.argv") : "(not run)";
  }
};

// One press of the rate button: the settings as JSON, the handler that is installed, and what must
// come of it. `handed` is the handler's file as it stands, with a line break after each argument.
struct RateCase {
  const char* name;
  const char* settings;
  bool handlerInstalled;
  int handlerStatus;
  const char* handed;
  bool reported;
  // The player is told that the link could not be opened.
  bool told;
  // The warning or error; nothing logged when empty.
  std::string logged;
};

class Rate : public UITest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(Rate, OpensOnlyASecureStoreLinkReportsWhenItsHandlerStartedAndTellsWhenNoPageOpened) {
  const RateCase& c = GetParam();
  const gptest::LogCapture log;
  gptest::UseSettings(world.scene.GetContext(), c.settings);
  // Has to exist before Rate, which looks for the handler on the PATH. It puts the old PATH back
  // when the test ends.
  const LinkHandler handler(c.handlerInstalled, c.handlerStatus);
  int told = 0;
  world.ui->LinkFailed.Subscribe([&told] { ++told; });
  world.ui->Rate();
  // Reading the arguments also waits until the game has reaped the handler. Only then is its exit
  // status known, and the two frames below can bring the message to the player.
  EXPECT_EQ(handler.Arguments(), c.handed);
  world.Frames(2);
  EXPECT_EQ(told, c.told ? 1 : 0);
  // The event depends on the handler having started and not on a page having opened: with exit
  // status 3 the press is reported and the player is told as well.
  EXPECT_EQ(world.analytics->events, c.reported ? Texts{"Rate"} : Texts{});
  if (c.logged.empty()) {
    EXPECT_TRUE(log.Entries().empty());
  } else {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
}

// The first two cases differ only in the handler's exit status. The next two are refused for their
// link before any program starts, although a working handler is installed. The last has a good
// link but nothing to start, so its log message is a different one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rate,
    ::testing::Values(RateCase{"TheStorePage", "{}", true, 0,
                               "https://play.google.com/store/apps/details?id=com.Tavrik&referrer=utm_source%3Drate\n",
                               true, false, ""},
                      RateCase{"NoBrowserBehindTheHandler", "{}", true, 3,
                               "https://play.google.com/store/apps/details?id=com.Tavrik&referrer=utm_source%3Drate\n",
                               true, true, ""},
                      RateCase{"AWebLinkThatIsNotSecure", R"({"StoreLink": "http://example.org/store"})", true, 0,
                               "(not run)", false, true,
                               "The setting StoreLink in the test's settings is not a secure web link"},
                      RateCase{"AnOtherProgram", R"({"StoreLink": "file:///bin/sh"})", true, 0, "(not run)", false,
                               true, "not a secure web link"},
                      RateCase{"NoHandler", "{}", false, 0, "(not run)", false, true, "did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
