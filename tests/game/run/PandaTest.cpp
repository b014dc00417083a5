#include "game/run/Panda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/run/Ball.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunScene.h"

namespace {

using game::BallId;
using Texts = std::vector<std::string>;

constexpr int Left = 0;
constexpr int Right = 1;

// The panda on the run scene with no run going: objects are thrown at it by hand.
struct PandaTest : ::testing::Test {
  gptest::RunScene world;
  gptest::LogCapture log;

  void SetUp() override {
    world.Frames(1);
    world.panda->Reset();
  }

  // Throws `kind` from `side` and runs until it has reached the panda.
  game::Ball& Throw(BallId kind, int side) {
    game::Ball& ball = world.engine->CreateBall(kind, side);
    world.Seconds(1);
    return ball;
  }
  float Facing() const { return world.pose->GetTransform().LocalScale().x; }
  std::string State() const { return world.panda->Animator->CurrentState(); }
};

struct HeartsCase {
  bool continued;
  std::vector<BallId> hits;
  std::vector<int> hearts;
};

class Hearts : public PandaTest, public ::testing::WithParamInterface<HeartsCase> {};

// Each hit costs a heart, a rugby ball two; the hit that takes them below zero is the fall.
TEST_P(Hearts, TheHitBelowZeroHeartsIsTheFall) {
  const HeartsCase& c = GetParam();
  if (c.continued) world.panda->Continue();
  for (std::size_t i = 0; i < c.hits.size(); ++i) {
    Throw(c.hits[i], Left);
    EXPECT_EQ(world.panda->Hearts(), c.hearts[i]) << i;
    EXPECT_EQ(world.recorder.Count("fall"), c.hearts[i] < 0 ? 1 : 0) << i;
  }
  EXPECT_EQ(world.panda->Item(), c.hits.back());
  EXPECT_EQ(State(), "Fall");
  EXPECT_EQ(world.beads->BeadAnimator->CurrentState(), "BeadsFall");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Hearts,
    ::testing::Values(HeartsCase{false, {BallId::Tomato, BallId::Tennis, BallId::Beach, BallId::Hammer}, {2, 1, 0, -1}},
                      HeartsCase{false, {BallId::Tomato, BallId::Tomato, BallId::Rugby}, {2, 1, -1}},
                      HeartsCase{false, {BallId::Tomato, BallId::Tomato, BallId::Tomato, BallId::Rugby}, {2, 1, 0, -2}},
                      HeartsCase{true, {BallId::Tennis}, {-1}}));

struct DodgeCase {
  int side;
  // -1 left, +1 right, 0 standing.
  int dodge;
  bool scores;
};

class Dodges : public PandaTest, public ::testing::WithParamInterface<DodgeCase> {};

// An object from the left flies right and is dodged by a dodge to the right, and so on.
TEST_P(Dodges, ScoreOnlyInTheObjectsDirectionOfFlight) {
  const DodgeCase& c = GetParam();
  game::Ball& ball = world.engine->CreateBall(BallId::Tomato, c.side);
  world.Seconds(0.7);
  if (c.dodge < 0) world.panda->EvadeLeft();
  if (c.dodge > 0) world.panda->EvadeRight();
  world.Seconds(0.3);
  EXPECT_EQ(world.panda->Score(), c.scores ? 1 : 0);
  EXPECT_EQ(world.panda->Hearts(), c.scores ? 3 : 2);
  EXPECT_EQ(world.score->Text(), c.scores ? "1" : "0");
  EXPECT_EQ(ball.Hit(), !c.scores);
}

INSTANTIATE_TEST_SUITE_P(Directions, Dodges,
                         ::testing::Values(DodgeCase{Left, +1, true}, DodgeCase{Left, -1, false},
                                           DodgeCase{Right, -1, true}, DodgeCase{Right, +1, false},
                                           DodgeCase{Right, 0, false}));

TEST_F(PandaTest, ADodgeTakesNoCommandUntilItsClipHasPlayed) {
  world.Input().Tap(platform::KeyCode::RightArrow);
  world.Frames(1);
  EXPECT_EQ(State(), "Evade");
  EXPECT_EQ(Facing(), -1) << "a dodge to the right shows the mirrored pose";
  world.panda->EvadeLeft();
  world.Input().Tap(platform::KeyCode::LeftArrow);
  world.Seconds(gptest::RunScene::EvadeSeconds - 0.05);
  EXPECT_EQ(Facing(), -1) << "still the dodge to the right";
  world.Seconds(0.1);
  EXPECT_EQ(State(), "Stand");
  EXPECT_EQ(Facing(), 1);

  world.Input().Press(platform::KeyCode::LeftArrow);
  world.Input().Press(platform::KeyCode::RightArrow);
  world.Frames(1);
  EXPECT_EQ(Facing(), 1) << "left wins when both go down in one frame";
  EXPECT_EQ(State(), "Evade");
}

TEST_F(PandaTest, AHitDuringADodgeDropsItsReturnAndStandsAfterTheHitClip) {
  world.engine->CreateBall(BallId::Tomato, Left);
  world.Seconds(0.8);
  world.panda->EvadeLeft();
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count("hit") == 1; }, 0.5));
  const float hit = world.Time();
  EXPECT_EQ(State(), "Hit");
  world.Seconds(gptest::RunScene::HitSeconds - 0.05);
  EXPECT_EQ(State(), "Hit") << "the dodge's return to standing was dropped";
  ASSERT_TRUE(world.RunUntil([&] { return State() == "Stand"; }, 0.2));
  EXPECT_NEAR(world.Time() - hit, gptest::RunScene::HitSeconds, 0.02);
  world.panda->EvadeRight();
  EXPECT_EQ(State(), "Evade");
}

TEST_F(PandaTest, TheFallenPandaStopsTheRunOnceTwoSecondsLaterAndIgnoresWhatStillComes) {
  world.panda->Continue();
  world.engine->CreateBall(BallId::Tomato, Left);
  world.Seconds(0.7);
  world.panda->EvadeRight();
  world.Seconds(0.5);
  world.engine->CreateBall(BallId::Beach, Right);
  world.Seconds(1);
  ASSERT_EQ(world.recorder.Texts("fall"), Texts{"fall Beach"});
  EXPECT_EQ(world.panda->Score(), 1);
  const float fall = world.recorder.Times("fall")[0];
  world.engine->CreateBall(BallId::Tennis, Right);
  world.panda->EvadeLeft();
  world.Seconds(3);
  EXPECT_EQ(world.recorder.Texts("stop"), Texts{"stop 1"});
  EXPECT_NEAR(world.recorder.Times("stop")[0] - fall, 2, 0.02);
  EXPECT_EQ(world.recorder.Count("hit") + world.recorder.Count("dodge"), 2) << "the last object changed nothing";
  EXPECT_EQ(world.panda->Item(), BallId::Beach);
}

TEST_F(PandaTest, FallingOnAbortSwitchesTheHitAreasOffAndKeepsTheDodgesOffUntilReset) {
  world.panda->Fall();
  EXPECT_EQ(State(), "Fall");
  world.panda->EvadeLeft();
  EXPECT_EQ(State(), "Fall") << "no dodge without hit areas";
  world.engine->CreateBall(BallId::Tomato, Left);
  world.Seconds(1.5);
  EXPECT_EQ(world.recorder.Count("hit"), 0);
  world.panda->EvadeRight();
  EXPECT_EQ(State(), "Fall") << "the dodge set before stays set";
  world.panda->Reset();
  world.panda->EvadeRight();
  EXPECT_EQ(State(), "Evade");
}

// The kind is the one its template gave the Ball: the object's name is never read back.
TEST_F(PandaTest, JudgesAnObjectByItsBallsKindWhateverItsName) {
  game::Ball& ball = world.engine->CreateBall(BallId::Rugby, Left);
  ball.Owner().SetName("Balls/Tomato");
  world.Seconds(1);
  EXPECT_EQ(world.recorder.Texts("hit"), Texts{"hit Rugby 1"});
  EXPECT_TRUE(ball.Hit());
}

// Found missing only after the hearts had been taken, it would leave a fallen panda that never
// ends the run.
TEST_F(PandaTest, AnObjectWithoutItsBallCostsNothing) {
  world.panda->Continue();
  game::Ball& ball = world.engine->CreateBall(BallId::Tomato, Left);
  platform::Destroy(ball);
  world.Seconds(1.5);
  EXPECT_EQ(world.panda->Hearts(), 0);
  EXPECT_EQ(world.recorder.Count("fall"), 0);
  EXPECT_TRUE(log.Contains("Balls/Tomato has no Ball."));
}

// During a dodge, objects falling straight down are hits: the first must neither flatten the
// pose for good (a reflection of 0) nor leave the panda open to the second.
TEST_F(PandaTest, ObjectsWithoutSidewaysSpeedHitOnceAndDoNotFlattenThePose) {
  std::vector<game::Ball*> drops;
  for (int i = 0; i < 2; ++i) drops.push_back(&world.engine->CreateBall(BallId::Tomato, Left));
  world.Frames(2);
  for (int i = 0; i < 2; ++i) {
    drops[i]->GetTransform().SetLocalPosition({0, 8.0f + 2.0f * static_cast<float>(i), 0});
    drops[i]->Owner().GetComponent<platform::Rigidbody2D>()->SetVelocity({0, -20});
  }
  world.panda->EvadeLeft();
  world.Seconds(0.3);
  EXPECT_EQ(world.recorder.Texts("hit"), Texts{"hit Tomato 2"});
  EXPECT_EQ(std::abs(Facing()), 1);
  world.Seconds(1);
  EXPECT_EQ(Facing(), 1);
}

}  // namespace
