/*
 * Runs the engine in a full scene, frame by frame, and checks a run from Play to its end: winds
 * that announce throws, follow-up objects, the fatal hit, stop, abort and continue. The tests of a
 * run step the world until the recorder holds an awaited entry, then compare texts and times. The
 * recorder's throw count stands for the run's progress, which sets both the pool to draw from and
 * the delay between winds; clearing the recorder restarts that count but not the engine's. The
 * last tests break a template or a reference and look at what is reported.
 */
#include "game/run/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/runtime/EnumMembers.h"
#include "common/runtime/Wiring.h"
#include "game/flow/BackKey.h"
#include "game/profile/Profile.h"
#include "game/run/PandaCollider.h"
#include "platform/system/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunScene.h"

namespace {

using game::BallId;
using game::Engine;
using Texts = std::vector<std::string>;

// Counts how often each kind is in the pool. The order of the entries is lost, so checks that care
// about it compare the vectors themselves.
std::map<BallId, int> Weights(const std::vector<BallId>& pool) {
  std::map<BallId, int> weights;
  for (const BallId kind : pool) ++weights[kind];
  return weights;
}

TEST(BallPool, WidensByOneEntryEveryFiveThrows) {
  using enum BallId;
  // Three entries at the start, then one more each time the count of throws passes a multiple of
  // five: 16 is past 5, 10 and 15, which makes six entries, and 96 is past 19 multiples, which
  // makes 3 + 19 = 22. A new entry need not go to the end: the second Tennis comes before Tomato.
  EXPECT_EQ(Engine::Pool(0), (std::vector{Beach, Tennis, Tomato}));
  EXPECT_EQ(Engine::Pool(5), Engine::Pool(0)) << "the 6th draw";
  EXPECT_EQ(Engine::Pool(6), (std::vector{Beach, Tennis, Tennis, Tomato})) << "the 7th draw";
  EXPECT_EQ(Engine::Pool(16), (std::vector{Beach, Tennis, Tennis, Tomato, Tomato, Boomerang}));

  const std::vector<BallId> full = Engine::Pool(96);
  EXPECT_EQ(full.size(), 22u) << "the 97th draw sees every entry";
  EXPECT_EQ(Weights(full), (std::map<BallId, int>{{Beach, 1},
                                                  {Tennis, 2},
                                                  {Tomato, 2},
                                                  {Boomerang, 2},
                                                  {Rugby, 1},
                                                  {Football, 2},
                                                  {Banana, 1},
                                                  {Lifebuoy, 1},
                                                  {ToiletPaper, 1},
                                                  {Cactus, 2},
                                                  {LightBeer, 1},
                                                  {Bread, 1},
                                                  {Icecream, 1},
                                                  {Hammer, 1},
                                                  {PremiumBeer, 1},
                                                  {Pokeball, 1},
                                                  {Grenade, 1}}));
  EXPECT_EQ(Weights(Engine::Pool(95))[Cactus], 1) << "the last entry joins after 95";
  EXPECT_EQ(Engine::Pool(1000), full);
}

TEST(BallPool, TheBaseDelayShrinksWithProgressToAQuarterSecond) {
  // The values follow 2 - progress / 100 down to the floor of 0.25 s, reached at 175; without the
  // floor the last case would give -8.
  const std::vector<std::pair<int, float>> cases{{0, 2.0f}, {100, 1.0f}, {150, 0.5f}, {175, 0.25f}, {1000, 0.25f}};
  for (const auto& [progress, delay] : cases) EXPECT_FLOAT_EQ(Engine::BaseDelay(progress), delay) << progress;
}

struct EngineTest : ::testing::Test {
  gptest::RunScene world;
  gptest::LogCapture log;

  void SetUp() override { world.Frames(1); }

  // Plays and waits for the first object to be thrown.
  void PlayToFirstThrow() {
    // The first wind takes 3 s and its throw 0.5 s more, so 4 s are enough. The wait is for a
    // count of exactly one, so the recorder must hold no throws when this is called.
    world.engine->Play();
    ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("throw") == 1; }, 4));
  }
  // Frames until `count` objects have been drawn in this run.
  void ThrowUntil(int count) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("throw") >= count; }, 600)) << count;
  }
};

TEST_F(EngineTest, TheFirstWindComesFromTheLeftThreeSecondsAfterPlay) {
  world.DrawSeeded(3);
  const float play = world.Time();
  world.engine->Play();
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("wind") == 1; }, 4));
  EXPECT_NEAR(world.Time() - play, 3, 0.02);
  EXPECT_EQ(world.recorder.Texts("wind"), Texts{"wind 0"});
  // A wind from the left sways both branches to the right, and of the two wind effects only the
  // one for its side plays.
  for (const game::Branch* branch : world.branches) EXPECT_EQ(branch->Animator->CurrentState(), "BranchRight");
  EXPECT_TRUE(world.winds[0]->IsPlaying());
  EXPECT_FALSE(world.winds[1]->IsPlaying());

  const float wind = world.Time();
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("throw") == 1; }, 1));
  EXPECT_NEAR(world.Time() - wind, 0.5, 0.02);
  const std::string thrown = world.recorder.Texts("throw")[0];
  // Before any throw the pool holds just these three kinds, and the check leaves open which one
  // the seed picks. The 0 is the side, #0 the number of throws before this one.
  EXPECT_TRUE(thrown == "throw Beach 0 #0" || thrown == "throw Tennis 0 #0" || thrown == "throw Tomato 0 #0") << thrown;
  ASSERT_EQ(world.ThrownObjects().size(), 1u);
  EXPECT_NEAR(world.ThrownObjects()[0]->GetTransform().LocalPosition().x, -20, 0.5);

  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("wind") == 2; }, 4));
  // The base delay before any throw is 2 s, stretched by up to half: the second wind comes 2 to 3
  // s after the first, which is 5 to 6 s after Play.
  EXPECT_GE(world.Time() - play, 5);
  EXPECT_LE(world.Time() - play, 6 + gptest::RunScene::Frame);
}

// A long run that nothing hits, well past the quickest pace (175 throws): every gap between two winds lies between D
// and 1.5 D for the progress when the first of them came; a wind is silent exactly while a follow-up (or a throw of
// this very moment) is announced for now or later; every follow-up kind brings its second object a second later from
// its side.
TEST_F(EngineTest, ThePaceTheSilentWindsAndTheFollowUpsOverThreeHundredThrows) {
  world.DrawSeeded(11);
  world.engine->Play();
  world.Frames(1);
  // With the hit areas off no heart is lost, so the run can last for 300 throws.
  world.PandaAreas(false);
  ThrowUntil(300);
  // Gives the follow-up of the 300th throw, due a second after it, time to arrive.
  world.Seconds(1.1);

  // Maps a thrown kind to its follow-up and to whether that comes from the other side: a Boomerang
  // from side 0 brings one from side 1, a Football from side 0 brings a Shoe from side 0.
  const std::map<std::string, std::pair<std::string, bool>> followUps{{"Boomerang", {"Boomerang", true}},
                                                                      {"Pokeball", {"Pikachu", true}},
                                                                      {"Football", {"Shoe", false}},
                                                                      {"Cactus", {"Flowerpot", false}}};
  int progress = 0;
  int silent = 0;
  // Holds the moments at which an object is due: the time of each throw and, for a kind with a
  // rule, one second later. A wind must be silent if one of them is not yet past, so a Boomerang
  // thrown at 50 s silences the winds up to 51 s.
  std::vector<float> announced;
  const gptest::RunRecorder::Entry* lastWind = nullptr;
  int progressAtLastWind = 0;
  std::map<std::string, int> expectedFollowUps;
  std::set<std::string> rulesSeen;
  const auto& entries = world.recorder.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    if (entry.text.starts_with("wind")) {
      if (lastWind) {
        // The progress at the earlier wind counts, not the throws since then. After a wind at
        // progress 100 the base is 1 s, so the next one is due 1 to 1.5 s later, with a frame to
        // spare at the upper end.
        const float delay = Engine::BaseDelay(progressAtLastWind);
        EXPECT_GE(entry.time - lastWind->time, delay - 1e-4) << i;
        EXPECT_LE(entry.time - lastWind->time, 1.5f * delay + gptest::RunScene::Frame + 1e-4) << i;
      }
      const bool shouldBeSilent =
          std::any_of(announced.begin(), announced.end(), [&](float time) { return time >= entry.time; });
      EXPECT_EQ(entry.text.ends_with("silent"), shouldBeSilent) << i << " " << entry.text;
      silent += shouldBeSilent;
      lastWind = &entry;
      progressAtLastWind = progress;
    } else if (entry.text.starts_with("throw")) {
      ++progress;
      announced.push_back(entry.time);
      // In "throw Boomerang 0 #16" the kind starts at index 6 and ends before the next space; the
      // side is the single digit right after that space, here at index 16.
      const std::string kind = entry.text.substr(6, entry.text.find(' ', 6) - 6);
      const auto rule = followUps.find(kind);
      if (rule != followUps.end()) announced.push_back(entry.time + 1.0f);
      // Throws of the last 1.05 s are left out, as their follow-up may lie beyond the end of the
      // recording.
      if (rule != followUps.end() && entry.time + 1.05f < world.Time()) {
        const int side = entry.text[7 + kind.size()] - '0';
        const int followSide = rule->second.second ? 1 - side : side;
        const std::string expected = "followup " + rule->second.first + " " + std::to_string(followSide);
        // Only entries after the throw are searched, and both text and time must fit, so a like
        // follow-up at another time does not count.
        const auto next =
            std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(), [&](const auto& later) {
              return later.text == expected && std::abs(later.time - entry.time - 1) <= gptest::RunScene::Frame + 1e-4;
            });
        EXPECT_NE(next, entries.end()) << entry.text << " at " << entry.time;
        ++expectedFollowUps[expected];
        rulesSeen.insert(kind);
      }
    }
  }
  // The search shows that a throw got its follow-up; equal counts show that there are no more
  // follow-ups of that text than throws that call for them.
  for (const auto& [text, count] : expectedFollowUps) EXPECT_EQ(world.recorder.Count(text), count) << text;
  EXPECT_GT(silent, 10) << "the run met silent winds";
  EXPECT_EQ(rulesSeen.size(), 4u) << "every rule came up";
}

// The first object of a follow-up rule is drawn at a progress where the pool holds it; the
// panda's areas are on when it should hit. An object that reaches the panda only after the
// check (the Pokeball) is marked as struck at once instead.
struct FollowUpCase {
  BallId drawn;
  int progress;
  bool firstHits;
  bool lastHeart;
  // Null means that no follow-up may come. Otherwise this is the start of its text, which leaves
  // the side open.
  const char* expected;
  bool markedStruck = false;
};

class FollowUps : public EngineTest, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(FollowUps, ComeOneSecondLaterUnlessTheirConditionFails) {
  const FollowUpCase& c = GetParam();
  world.engine->Play();
  world.Frames(1);
  world.PandaAreas(false);
  ThrowUntil(c.progress);
  // After n throws the next object is drawn from Pool(n), so the index must be looked up in this
  // very pool. For a Boomerang at 16 it is 5, the last entry. A case must name a kind the pool
  // holds, or the index would be one past the end.
  const std::vector<BallId> pool = Engine::Pool(c.progress);
  world.DrawAlways(static_cast<int>(std::find(pool.begin(), pool.end(), c.drawn) - pool.begin()));
  ThrowUntil(c.progress + 1);
  ASSERT_TRUE(world.recorder.Texts("throw").back().starts_with("throw " + common::EnumName(c.drawn)));
  // Continue leaves the panda with no heart, so the next hit is fatal. The hit areas are set after
  // it, so that the case's choice is the one that holds.
  if (c.lastHeart) world.panda->Continue();
  world.PandaAreas(c.firstHits);
  if (c.markedStruck) {
    for (game::Ball* ball : world.ThrownObjects()) {
      // Recoil marks the ball as hit without a touch of the panda: no hit is recorded, yet the
      // follow-up must stay away.
      if (ball->Kind == c.drawn) ball->Recoil(1);
    }
  }
  // From here on the recorder covers just the rest of the flight and the follow-up, due one second
  // after the throw.
  world.recorder.Clear();
  world.Seconds(1.1);
  EXPECT_EQ(world.recorder.Count("hit"), c.firstHits ? 1 : 0);
  const Texts followUps = world.recorder.Texts("followup");
  if (c.expected) {
    ASSERT_EQ(followUps.size(), 1u);
    EXPECT_TRUE(followUps[0].starts_with(c.expected)) << followUps[0];
  } else {
    EXPECT_TRUE(followUps.empty()) << followUps[0];
  }
}

// Boomerang and Pokeball bring their second object only if the first one missed, Football only if
// it hit and the panda still stands.
INSTANTIATE_TEST_SUITE_P(Rules, FollowUps,
                         ::testing::Values(FollowUpCase{BallId::Boomerang, 16, false, false, "followup Boomerang"},
                                           FollowUpCase{BallId::Boomerang, 16, true, false, nullptr},
                                           FollowUpCase{BallId::Pokeball, 96, false, false, "followup Pikachu"},
                                           FollowUpCase{BallId::Pokeball, 96, false, false, nullptr, true},
                                           FollowUpCase{BallId::Football, 26, true, false, "followup Shoe"},
                                           FollowUpCase{BallId::Football, 26, true, true, nullptr}));

TEST_F(EngineTest, AfterTheFatalHitNoWindSwaysAndStopComesTwoSecondsLaterSavingTheBestScore) {
  game::Profile& profile = world.Profile();
  // Lower than the score of 2 that the run ends with, so the stop has a new best score to save.
  profile.BestScore = std::int64_t{1};
  // A known item: unlocking a new one would save the profile too.
  profile.UnlockedItems = {BallId::Beach};
  world.engine->Play();
  world.RunDodging(30, 2);
  ASSERT_EQ(world.recorder.Count("fall"), 1);
  const float fall = world.recorder.Times("fall")[0];
  const auto& entries = world.recorder.Entries();
  const auto afterFall =
      std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.text.starts_with("fall"); });
  // The ASSERT above proves that there is a fall, so this range starts at a real entry and the
  // zero is not that of an empty range.
  EXPECT_EQ(std::count_if(afterFall, entries.end(), [](const auto& e) { return e.text.starts_with("wind"); }), 0);
  EXPECT_EQ(world.recorder.Texts("stop"), Texts{"stop 2"});
  EXPECT_NEAR(world.recorder.Times("stop")[0] - fall, 2, gptest::RunScene::Frame + 1e-4);

  EXPECT_EQ(world.StoredProfile().BestScore.Long(), 2) << "stored at once, with no pause or quit";
  EXPECT_EQ(world.analytics->events, (Texts{"Play", "Score Score=2"}));
  world.Seconds(1);
  EXPECT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, -15);
}

TEST_F(EngineTest, ALowerScoreLeavesTheBestScore) {
  world.Profile().BestScore = std::int64_t{5};
  // Stop takes the score as its argument and is called here with no run before it. 3 is below 5,
  // so both the stored score and the label keep 5.
  world.engine->Stop(3);
  EXPECT_EQ(world.StoredProfile().BestScore.Long(), 5);
  EXPECT_EQ(world.maxScore->Text(), "MAX: 5");
}

// The screens hear the stop before the analytics do.
TEST_F(EngineTest, AStopReportsTheItemItUnlocksBeforeTheScore) {
  world.engine->Stop(3);
  EXPECT_EQ(world.analytics->events, (Texts{"ItemUnlocked Item=Banana", "Score Score=3"}));
}

TEST_F(EngineTest, AnAbortRightAfterTheFatalHitShowsNoResultAndReturnsToTheMenu) {
  world.engine->Play();
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("fall") == 1; }, 30));
  // Read after the fall, so the later comparison covers only what the abort and the time after it
  // save.
  const int flushes = world.prefs->FlushCount();
  world.Seconds(1);
  world.ui->Abort();
  // Now 3.1 s have passed since the fall, well beyond the 2 s after which a run stops by itself,
  // so a missing stop entry means that the abort cancelled it.
  world.Seconds(2.1);
  EXPECT_EQ(world.recorder.Count("stop"), 0);
  EXPECT_EQ(world.recorder.Count("abort"), 1);
  EXPECT_EQ(world.analytics->events, Texts{"Play"});
  EXPECT_EQ(world.prefs->FlushCount(), flushes) << "no best score, no item";
  EXPECT_EQ(world.result->State(), common::TweenPanelState::Hidden);
  EXPECT_NE(world.menu->State(), common::TweenPanelState::Hidden);
  EXPECT_TRUE(world.ThrownObjects().empty());
  EXPECT_EQ(world.panda->Hearts(), 3) << "the menu resets the panda";

  // PlayToFirstThrow waits for a throw count of one, so the entries of the aborted run must go
  // first.
  world.recorder.Clear();
  PlayToFirstThrow();
  EXPECT_EQ(world.recorder.Texts("throw"), Texts{"throw Beach 0 #0"}) << "a new run starts the pace again";
}

// The abort's last step ends the run and opens the menu in one frame, and the menu resets the
// panda with its hit areas on: an object at the panda then must not touch the new one.
TEST_F(EngineTest, AnObjectAtThePandaWhenTheRunIsAbortedTouchesNothing) {
  PlayToFirstThrow();
  // As the abort button does: the panda falls with its hit areas off, and objects fly through.
  world.panda->Fall();
  const game::Ball* ball = world.ThrownObjects().at(0);
  ASSERT_TRUE(world.RunUntil([&] { return std::abs(ball->GetTransform().Position().x) < 0.5f; }, 2));
  // A frame as long as a physics step: the frame of the abort surely steps the physics.
  world.backend.SetFrameSeconds(platform::GameClock::FixedDeltaTime);
  // No frame runs between these two calls, so the objects get no physics step between the end of
  // the run and the reset of the panda.
  world.engine->Abort();
  world.ui->OpenMenu();
  world.Frames(2);
  EXPECT_EQ(world.recorder.Count("hit"), 0);
  EXPECT_EQ(world.recorder.Count("dodge"), 0);
  EXPECT_EQ(world.panda->Hearts(), 3);
  EXPECT_TRUE(world.hearts[2]->Enabled()) << "no heart drops on the menu";
  EXPECT_TRUE(world.ThrownObjects().empty());
}

TEST_F(EngineTest, ContinueKeepsThePaceAndPoolAndStartsTwoSecondsLaterWithNoHeart) {
  world.engine->Play();
  world.Frames(1);
  world.PandaAreas(false);
  ThrowUntil(12);
  world.PandaAreas(true);
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("stop") == 1; }, 60));
  // Read before the recorder is cleared, since the first throw after Continue must carry this
  // number.
  const int progress = world.recorder.Count("throw");
  world.recorder.Clear();

  world.engine->Continue();
  EXPECT_EQ(world.panda->Hearts(), 0);
  EXPECT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, -15);
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("wind") == 1; }, 3));
  // A continued run waits 2 s for its first wind, a new one 3 s. The stage must be back at y = 0
  // by then.
  EXPECT_NEAR(world.recorder.Times("wind")[0] - world.recorder.Times("continue")[0], 2, 0.02);
  EXPECT_FLOAT_EQ(world.stage->GetTransform().LocalPosition().y, 0);
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("throw") == 1; }, 1));
  EXPECT_TRUE(world.recorder.Texts("throw")[0].ends_with("#" + std::to_string(progress)));
  // The objects that flew past with the hit areas off earned no points. The score of the stop is
  // still the last event, so Continue has reported nothing.
  EXPECT_EQ(world.analytics->events.back(), "Score Score=0") << "no new Play";
}

TEST_F(EngineTest, PausingTheApplicationSavesTheProfileAndResumingDoesNot) {
  const int flushes = world.prefs->FlushCount();
  world.backend.SendPause(true);
  world.Frames(1);
  EXPECT_EQ(world.prefs->FlushCount(), flushes + 1);
  world.backend.SendPause(false);
  world.Frames(1);
  EXPECT_EQ(world.prefs->FlushCount(), flushes + 1);
  // Frames leaves the application running, while Run ends in a quit, which brings a save of its
  // own.
  world.loop.Run(1);
  EXPECT_EQ(world.prefs->FlushCount(), flushes + 2) << "quitting saves";
}

// The wind chain goes on without the throws that fail.
TEST_F(EngineTest, AKindWithoutItsTemplateCostsOnlyItsThrows) {
  world.BreakTemplate(BallId::Beach);
  world.engine->Play();
  world.Seconds(15);
  // With winds at most 3 s apart they come by 3, 6, 9 and 12 s at the latest, so 15 s hold at
  // least four. A throw that fails leaves no entry in the recorder.
  EXPECT_GE(world.recorder.Count("wind"), 4);
  EXPECT_TRUE(log.Contains("Prefab not found: Balls/Beach"));
  EXPECT_EQ(world.recorder.Count("throw"), 0);
}

struct UnwiredCase {
  const char* missing;
  // Takes away one reference; the name in the field above is the one the check must report for it.
  std::function<void(gptest::RunScene&)> unset;
};

class Unwired : public ::testing::TestWithParam<UnwiredCase> {};

// The scene's check names what its building left out, for each of the run's components and
// the screens'.
TEST_P(Unwired, TheSceneCheckNamesTheMissingReference) {
  gptest::RunScene world;
  // The whole scene must pass first, so that the error below can only be due to the reference
  // taken away.
  ASSERT_NO_THROW(common::Wiring::Check(world.scene));
  GetParam().unset(world);
  // Caught by hand because the message is compared; an exception of another type escapes and fails
  // the test.
  try {
    common::Wiring::Check(world.scene);
    FAIL() << "the check passed";
  } catch (const platform::NullReferenceException& error) {
    EXPECT_EQ(error.what(), std::string(GetParam().missing) + " is not set.");
  }
}

// Lists are reported by index: dropping the last of two branches names [1], emptying the panels
// names [0], and a null entry is named like an absent one.
INSTANTIATE_TEST_SUITE_P(
    References, Unwired,
    ::testing::Values(
        UnwiredCase{"Engine.Branches[1]", [](gptest::RunScene& w) { w.engine->Branches.pop_back(); }},
        UnwiredCase{"Engine.Winds[0]", [](gptest::RunScene& w) { w.engine->Winds[0] = nullptr; }},
        UnwiredCase{"Engine.Stage", [](gptest::RunScene& w) { w.engine->Stage = nullptr; }},
        UnwiredCase{"Panda.Beads", [](gptest::RunScene& w) { w.panda->Beads = nullptr; }},
        UnwiredCase{"Branch.Animator", [](gptest::RunScene& w) { w.branches[0]->Animator = nullptr; }},
        UnwiredCase{"PandaCollider.Panda",
                    [](gptest::RunScene& w) { w.scene.FindObjectOfType<game::PandaCollider>()->Panda = nullptr; }},
        UnwiredCase{"UI.IngamePanels[0]", [](gptest::RunScene& w) { w.ui->IngamePanels.clear(); }},
        UnwiredCase{"UI.Panda", [](gptest::RunScene& w) { w.ui->Panda = nullptr; }},
        UnwiredCase{"BackKey.UI",
                    [](gptest::RunScene& w) { w.engine->Owner().GetComponent<game::BackKey>()->UI = nullptr; }}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so Engine.Branches[1] becomes
      // EngineBranches1. The shortened names must still differ from each other.
      std::string name = info.param.missing;
      std::erase_if(name, [](char c) { return c == '.' || c == '[' || c == ']'; });
      return name;
    });

}  // namespace
