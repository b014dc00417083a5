/*
 * Throws balls in a full run scene and checks their flight: the start and push for each side, the
 * single hit on the panda, and the bounce of a recoil. A new ball has its place and layer at once,
 * but the launch tests must run frames before the push shows in its velocity.
 */
#include "game/run/Ball.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/RunScene.h"

namespace {

using game::BallId;

struct BallTest : ::testing::Test {
  gptest::RunScene world;

  void SetUp() override { world.Frames(1); }
  static platform::Rigidbody2D& Body(const game::Ball& ball) {
    return *ball.Owner().GetComponent<platform::Rigidbody2D>();
  }
};

struct LaunchCase {
  int side;
  float x;
  const char* layer;
};

class Launch : public BallTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, StartsTwentyUnitsAsideAndIsPushedAcrossForOneStep) {
  const LaunchCase& c = GetParam();
  game::Ball& ball = world.engine->CreateBall(BallId::Tomato, c.side);
  EXPECT_EQ(ball.Owner().Name(), "Balls/Tomato");
  EXPECT_EQ(ball.GetTransform().LocalPosition(), platform::Vector3(c.x, 0, 0));
  EXPECT_EQ(ball.GetTransform().LocalScale(), platform::Vector3(1, 1, 0));
  EXPECT_EQ(world.scene.System<platform::PhysicsLayers>().LayerToName(ball.Owner().Layer()), c.layer);
  world.Frames(3);
  // 2000 for 0.02 s on a mass of 2; up to 299 upwards.
  const platform::Vector2 velocity = Body(ball).Velocity();
  // The push points at the centre: a start at x = 20 flies at -20 units a second, one at -20 flies
  // at +20.
  EXPECT_NEAR(velocity.x, c.x > 0 ? -20 : 20, 1e-3);
  EXPECT_GE(velocity.y, 0);
  EXPECT_LE(velocity.y, 2.99 + 1e-3);
  world.Frames(3);
  EXPECT_NEAR(Body(ball).Velocity().x, velocity.x, 1e-3) << "the push acted for one step only";
}

INSTANTIATE_TEST_SUITE_P(Sides, Launch,
                         ::testing::Values(LaunchCase{1, 20, "CollisionR"}, LaunchCase{0, -20, "CollisionL"}));

TEST_F(BallTest, TheFirstTouchTakesItsTriggerSoItCrossesThePandaOnce) {
  world.panda->Reset();
  game::Ball& ball = world.engine->CreateBall(BallId::Tomato, 0);
  // At 20 units a second the ball covers 30 units, from x = -20 to about 10, so it is past the
  // panda when the hits are counted.
  world.Seconds(1.5);
  EXPECT_EQ(world.recorder.Texts("hit"), std::vector<std::string>{"hit Tomato 2"}) << "it crossed both hit areas";
  EXPECT_EQ(ball.Owner().GetComponent<platform::Collider2D>(), nullptr);
}

TEST_F(BallTest, RecoilBouncesBackDownwardsAndMarksTheHit) {
  for (const int direction : {1, -1}) {
    game::Ball& ball = world.engine->CreateBall(BallId::Tomato, 1);
    EXPECT_FALSE(ball.Hit());
    ball.Recoil(direction);
    EXPECT_TRUE(ball.Hit());
    // No frame has run since the call, so this is the velocity Recoil itself sets, not the effect
    // of a later physics step.
    EXPECT_EQ(Body(ball).Velocity(), platform::Vector2(10.0f * static_cast<float>(direction), -10)) << direction;
  }
}

}  // namespace
