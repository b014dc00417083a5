#include "common/widgets/GameButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/widgets/TweenPanel.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/ActionLog.h"
#include "tests/support/UIWorld.h"

namespace {

using common::GameButton;
using platform::Color;
using platform::Vector2;
using Calls = std::vector<std::string>;

constexpr Vector2 Left{-150, 0};
constexpr Vector2 Right{150, 0};
constexpr Vector2 Outside{0, 300};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

struct GameButtonTest : ::testing::Test {
  gptest::UIWorld world;
  gptest::ActionLog& log = world.scene.CreateObject("Listener").AddComponent<gptest::ActionLog>();

  // A button at `at` that calls "Fire" on the log and notes its events as "<name> down" ...
  GameButton& Button(const std::string& name, Vector2 at) {
    auto& button = world.AddButton<GameButton>(name, at);
    button.Listener = &log;
    button.Method = "Fire";
    button.OnDown.Subscribe(log.Note(name + " down"));
    button.OnUp.Subscribe(log.Note(name + " up"));
    button.OnCancel.Subscribe(log.Note(name + " cancel"));
    return button;
  }
  static float Scale(const GameButton& button) { return button.GetTransform().LocalScale().x; }
  static const Color& ColorOf(const GameButton& button) { return button.Get<platform::Sprite>()->GetColor(); }
};

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4);
  EXPECT_NEAR(actual.g, expected.g, 1e-4);
  EXPECT_NEAR(actual.b, expected.b, 1e-4);
  EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

TEST_F(GameButtonTest, TheSharedGuardRefusesASecondButtonAt02SecondsAndAcceptsItAt03) {
  world.backend.SetFrameSeconds(0.05);
  GameButton& a = Button("A", Left);
  GameButton& b = Button("B", Right);
  b.Method = "Say";
  b.Params = "B";
  world.Seconds(1);

  world.PointerDown(Left);
  EXPECT_TRUE(a.Pressed());
  EXPECT_EQ(log.calls, Calls{"A down"}) << "the action waits for the release";
  world.PointerUp(Left);
  EXPECT_FALSE(a.Pressed());
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "Fire"}));
  const float accepted = world.Time();

  world.Frames(2);
  world.PointerDown(Right);
  EXPECT_NEAR(Scale(b), 1.1f, 1e-4) << "a refused tap still plays its press look";
  world.PointerUp(Right);
  EXPECT_NEAR(world.Time() - accepted, 0.2f, 1e-4);
  world.Tap(Right);
  EXPECT_NEAR(world.Time() - accepted, 0.3f, 1e-4);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "Fire", "B down", "B up", "B down", "B up", "Say B"}));
}

class FirstQuarterSecond : public GameButtonTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstQuarterSecond, NoButtonFiresBeforeBothGuardsHaveSeenAQuarterSecondPass) {
  // Frames of 1/8 s land exactly on the boundary: 0.25 s after game time 0 is refused.
  world.backend.SetFrameSeconds(0.125);
  GameButton& button = Button("A", Left);
  button.Shared = GetParam();
  world.Tap(Left);
  EXPECT_EQ(world.Time(), 0.25f);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up"}));
  world.Tap(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "A down", "A up", "Fire"}));
}

INSTANTIATE_TEST_SUITE_P(SharedAndOwnGuard, FirstQuarterSecond, ::testing::Bool());

TEST(GameButtonScenes, TheSharedGuardForgetsATapOfAnEarlierScene) {
  for (const double wait : {2.0, 0.5}) {
    gptest::UIWorld world;
    auto& log = world.scene.CreateObject("Listener").AddComponent<gptest::ActionLog>();
    auto& button = world.AddButton<GameButton>("A", Left);
    button.Listener = &log;
    button.Method = "Fire";
    world.Seconds(wait);
    world.Tap(Left);
    EXPECT_EQ(log.calls, Calls{"Fire"}) << "after " << wait << " s of a new scene";
  }
}

TEST_F(GameButtonTest, TheGuardCountsGameTimeWhileTheTweensRunInRealTime) {
  GameButton& a = Button("A", Left);
  GameButton& unguarded = Button("P", Right);
  unguarded.TapTimeout = 0;
  unguarded.Method = "Say";
  unguarded.Params = "pause";
  world.Seconds(1);
  world.Tap(Left);
  ASSERT_EQ(log.calls.back(), "Fire");
  log.calls.clear();

  world.scene.Clock().SetTimeScale(0);
  world.Seconds(5);
  world.PointerDown(Left);
  world.Frames(2);
  EXPECT_NEAR(Scale(a), 1.1f, 1e-4) << "the press tween took its 0.05 s of real time";
  world.PointerUp(Left);
  world.Tap(Right);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "P down", "P up", "Say pause"}))
      << "the shared guard refuses while the game time stands still; a button without a guard works";

  world.scene.Clock().SetTimeScale(1);
  world.Seconds(0.3);
  world.Tap(Left);
  EXPECT_EQ(log.calls.back(), "Fire");
}

TEST_F(GameButtonTest, ADragOutCancelsThePressAndItsAction) {
  GameButton& button = Button("A", Left);
  button.ColorDown = Red;
  world.Seconds(1);

  world.PointerDown(Left);
  world.Frames(2);
  EXPECT_NEAR(Scale(button), 1.1f, 1e-4);
  ExpectColor(ColorOf(button), Red);

  world.PointerMove(Outside);
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(log.calls, (Calls{"A down", "A cancel"}));
  world.Frames(2);
  EXPECT_NEAR(Scale(button), 1.05f, 1e-3) << "half-way through TweenTimeUp";
  world.Frames(3);
  EXPECT_NEAR(Scale(button), 1, 1e-4);
  ExpectColor(ColorOf(button), Color::White());

  world.PointerUp(Outside);
  world.Seconds(0.5);
  EXPECT_EQ(log.calls, (Calls{"A down", "A cancel"})) << "no OnUp and no action";
  EXPECT_NEAR(Scale(button), 1, 1e-4);
}

// A panel sliding out is a screen being left: its buttons take no press, and one pressed before
// the slide began is cancelled at its release; sliding in, they work.
TEST_F(GameButtonTest, AButtonOnAPanelSlidingOutTakesNoPress) {
  platform::GameObject& holder = world.scene.CreateObject("Panel", &world.root.GetTransform());
  auto& panel = holder.AddComponent<common::TweenPanel>();
  // It slides to where it stands, so that the button stays under the pointer.
  panel.UseCustomTweenPosition = true;
  panel.DefaultTimeout = 1;
  GameButton& button = Button("A", Left);
  button.GetTransform().SetParent(&holder.GetTransform());
  world.Seconds(1);

  world.PointerDown(Left);
  panel.Hide();
  world.PointerUp(Left);
  world.Tap(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "A cancel"}));
  world.Seconds(1);
  ASSERT_EQ(panel.State(), common::TweenPanelState::Hidden);
  panel.Show();
  world.Tap(Left);
  EXPECT_EQ(panel.State(), common::TweenPanelState::Opening);
  EXPECT_EQ(log.calls, (Calls{"A down", "A cancel", "A down", "A up", "Fire"}));
}

TEST_F(GameButtonTest, TypeDownFiresOnThePressAndStillRaisesOnUp) {
  GameButton& button = Button("A", Left);
  button.Type = common::EventType::Down;
  world.Seconds(1);
  world.PointerDown(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "Fire"}));
  world.PointerUp(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "Fire", "A up"}));
}

TEST_F(GameButtonTest, ActionsGoByNameWithOrWithoutParamsAndOnlyToALiveListener) {
  GameButton& button = Button("A", Left);
  button.TapTimeout = 0;
  button.Method = "Say";
  button.Params = "hello";
  world.Tap(Left);
  button.Params.reset();
  world.Tap(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "Say hello", "A down", "A up", "Say "}));

  // Without a listener, or with a destroyed one, a tap only tweens and raises its events.
  log.calls.clear();
  gptest::ActionLog& gone = world.scene.CreateObject("Gone").AddComponent<gptest::ActionLog>();
  button.Listener = &gone;
  world.scene.Destroy(gone.Owner());
  world.Frames(1);
  world.PointerDown(Left);
  world.Frames(2);
  EXPECT_NEAR(Scale(button), 1.1f, 1e-4);
  world.PointerUp(Left);
  button.Listener = nullptr;
  world.Tap(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "A down", "A up"}));
}

TEST_F(GameButtonTest, AButtonComponentSwitchedOffIgnoresThePointer) {
  GameButton& button = Button("A", Left);
  button.TapTimeout = 0;
  button.Component::SetEnabled(false);
  world.PointerDown(Left);
  world.Frames(3);
  world.PointerUp(Left);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_FALSE(button.Pressed());
  EXPECT_NEAR(Scale(button), 1, 1e-6);
  EXPECT_TRUE(button.Enabled()) << "the hit area keeps its own flag";
}

TEST_F(GameButtonTest, DisablingSwitchesTheHitAreaColourAndSprite) {
  GameButton& button = Button("A", Left);
  button.ColorDisabled = Grey;
  button.SpriteDisabled = "Abort";
  platform::Sprite& sprite = *button.Sprite();
  world.Seconds(1);

  button.Enable(false, 0);
  EXPECT_FALSE(button.Enabled());
  EXPECT_FALSE(button.Collider()->Enabled());
  ExpectColor(sprite.GetColor(), Grey);
  EXPECT_EQ(sprite.SpriteName(), "Abort");
  world.Tap(Left);
  EXPECT_TRUE(log.calls.empty()) << "a disabled hit area hears nothing";

  sprite.SetColor(Red);
  button.Enable(false, 0);
  ExpectColor(sprite.GetColor(), Red);

  button.Enable(true, 0);
  ExpectColor(sprite.GetColor(), Color::White());
  EXPECT_EQ(sprite.SpriteName(), "RoundedRect") << "the name the sprite had when the button was made";
  world.Tap(Left);
  EXPECT_EQ(log.calls, (Calls{"A down", "A up", "Fire"}));

  // Disabled at once while the release tween runs: the tween does not bring ColorUp back.
  button.Enable(false, 0);
  world.Seconds(0.3);
  ExpectColor(sprite.GetColor(), Grey);
  EXPECT_NEAR(Scale(button), 1, 1e-6);

  // The property tweens: enabling over TweenTimeUp (0.1 s), disabling over TweenTimeDown.
  button.SetEnabled(true);
  EXPECT_EQ(sprite.SpriteName(), "RoundedRect");
  world.Frames(3);
  EXPECT_NEAR(sprite.GetColor().r, 0.75f, 1e-3);
  world.Frames(3);
  ExpectColor(sprite.GetColor(), Color::White());
  button.SetEnabled(false);
  world.Frames(3);
  ExpectColor(sprite.GetColor(), Grey);
}

TEST_F(GameButtonTest, TexturesComeBackAndAnEmptySpriteDisabledLeavesTheSpriteAlone) {
  GameButton& button = Button("A", Left);
  button.ColorDisabled = Grey;
  platform::Sprite& sprite = *button.Sprite();
  sprite.SetSpriteName("Play");
  button.Enable(false, 0);
  EXPECT_EQ(sprite.SpriteName(), "Play");
  button.Enable(true, 0);
  EXPECT_EQ(sprite.SpriteName(), "Play");

  platform::GameObject& object = world.scene.CreateObject("Textured", &world.root.GetTransform());
  const auto normal = std::make_shared<const platform::Image>(2, 2);
  const auto greyed = std::make_shared<const platform::Image>(2, 2);
  auto& widget = object.AddComponent<platform::TextureWidget>();
  widget.SetMainTexture(normal);
  auto& hitArea = object.AddComponent<platform::BoxCollider2D>();
  hitArea.SetEnabled(false);
  auto& textured = object.AddComponent<GameButton>();
  textured.TextureDisabled = greyed;
  textured.ColorDisabled = Grey;
  EXPECT_FALSE(textured.Enabled()) << "a hit area disabled in the scene starts the button disabled";
  textured.Enable(false, 0);
  EXPECT_EQ(widget.MainTexture(), normal) << "no change, nothing happens";
  ExpectColor(widget.GetColor(), Color::White());

  textured.Enable(true, 0);
  textured.Enable(false, 0);
  EXPECT_EQ(widget.MainTexture(), greyed);
  textured.Enable(true, 0);
  EXPECT_EQ(widget.MainTexture(), normal);
}

}  // namespace
