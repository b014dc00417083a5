/*
 * Starts tweens on an object in a headless world, runs a set number of frames and compares the
 * position, scale, colour or alpha reached. The expected values rest on frames of 1/60 s, so 15
 * frames are a quarter of a second.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace platform;

struct TweenFixture : ::testing::Test {
  gptest::HeadlessWorld world;
  // Members are initialised in the order of declaration, so the world must stay above the object
  // it creates.
  GameObject& object = world.scene.CreateObject("Widget");
  float X() const { return object.GetTransform().LocalPosition().x; }
};

TEST_F(TweenFixture, TweensRunInRealTimeWhileTheGameIsPaused) {
  world.scene.Clock().SetTimeScale(0);
  TweenPosition& tween = TweenPosition::Begin(object, 0.5f, {100, 0, 0});
  world.Frames(15);
  // 15 frames are 0.25 s, half of the 0.5 s duration, so x is halfway to 100.
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_TRUE(tween.Enabled());
  world.Frames(15);
  EXPECT_NEAR(X(), 100, 1e-3);
  EXPECT_FALSE(tween.Enabled());
  EXPECT_EQ(world.Time(), 0);

  // One that follows the time scale stands still.
  tween.SetIgnoreTimeScale(false);
  tween.PlayReverse();
  world.Frames(15);
  EXPECT_NEAR(X(), 100, 1e-3);
}

TEST_F(TweenFixture, CurvesEaseAndReverseRunsBack) {
  TweenPosition& tween = TweenPosition::Begin(object, 1, {100, 0, 0});
  tween.SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
  world.Frames(15);
  // The ease curve is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625, so x is about
  // 15.6 where a straight line would give 25.
  EXPECT_NEAR(X(), 100 * (3 * 0.0625f - 2 * 0.015625f), 1e-2);
  world.Frames(45);
  EXPECT_NEAR(X(), 100, 1e-3);

  tween.PlayReverse();
  world.Frames(30);
  // The curve is symmetric and passes through 0.5 at half time, so easing does not shift the
  // midpoint on the way back.
  EXPECT_NEAR(X(), 50, 1e-2);
  world.Frames(30);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(TweenFixture, ANewStartReplacesTheRunningTweenFromWhereTheObjectIs) {
  TweenPosition::Begin(object, 1, {100, 0, 0});
  world.Frames(30);
  TweenPosition& again = TweenPosition::Begin(object, 1, {-100, 0, 0});
  EXPECT_EQ(object.GetComponents<TweenPosition>().size(), 1u);
  EXPECT_NEAR(again.From.x, 50, 1e-2);
  world.Frames(30);
  // The second tween runs from 50 to -100, and half of that way is 50 - 75 = -25.
  EXPECT_NEAR(X(), -25, 1e-2);

  // A duration of zero puts the object at its target within Begin: no frame runs before the
  // checks, and the tween is already disabled.
  TweenPosition::Begin(object, 0, {7, 0, 0});
  EXPECT_EQ(X(), 7);
  EXPECT_FALSE(again.Enabled());
}

TEST_F(TweenFixture, ScaleColourAndAlphaTweens) {
  auto& sprite = object.AddComponent<Sprite>();
  TweenScale::Begin(object, 0.5f, {2, 2, 2});
  TweenColor::Begin(object, 0.5f, {1, 0, 0, 1});
  world.Frames(15);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.5f, 1e-3);
  // Green falls from 1 to 0 and is halfway after 15 of the 30 frames.
  EXPECT_NEAR(sprite.GetColor().g, 0.5f, 1e-3);

  // Alpha goes to the widget without a panel, and to the panel when there is one.
  TweenAlpha::Begin(object, 0.5f, 0);
  world.Frames(30);
  EXPECT_NEAR(sprite.Alpha(), 0, 1e-5);
  auto& panel = object.AddComponent<Panel>();
  TweenAlpha::Begin(object, 0.5f, 0.2f);
  world.Frames(30);
  EXPECT_NEAR(panel.Alpha(), 0.2f, 1e-5);
  // The sprite keeps the 0 from the earlier tween, which shows that the second one touched the
  // panel alone.
  EXPECT_NEAR(sprite.Alpha(), 0, 1e-5);

  GameObject& bare = world.scene.CreateObject("Bare");
  // The bare object has no widget whose colour could be changed, so starting the tween throws.
  EXPECT_THROW(TweenColor::Begin(bare, 1, Color::Black()), NullReferenceException);
}

}  // namespace
