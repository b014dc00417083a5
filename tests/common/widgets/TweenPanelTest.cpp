/*
 * Drives one panel through its slides in a headless scene and reads back its position, state,
 * activity and alpha at chosen moments. The state goes from Opened through Hiding to Hidden, and
 * through Opening back to Opened. The slide and the step that ends it run separately: the slide
 * moves the transform, while the final state comes from a task that waits in the scene's
 * TaskScheduler under the panel's Id. A timeout of 0 goes straight to the end state. The moments
 * are picked on both sides of the default 0.4 s, so a changed default duration breaks most of the
 * numbers.
 */
#include "common/widgets/TweenPanel.h"

#include <gtest/gtest.h>

#include "common/tasks/TaskScheduler.h"
#include "platform/core/Screen.h"
#include "platform/ui/Panel.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using common::TweenDirection;
using common::TweenPanel;
using common::TweenPanelState;
using platform::Vector3;

// The 540 x 960 screen is 562.5 UI units wide: a panel hides that far to the side.
constexpr float Edge = 562.5f;

// A panel laid out active at its parent's origin, with its default slide of 0.4 s from the
// left; the first frame has started it, so it is Opened.
struct TweenPanelTest : ::testing::Test {
  gptest::HeadlessWorld world;
  platform::GameObject& object = world.scene.CreateObject("Panel");
  TweenPanel& panel = object.AddComponent<TweenPanel>();

  TweenPanelTest() { world.Frames(1); }
  ~TweenPanelTest() override {
    // One test resizes the screen. Edge is worked out for 540 x 960 only, so the default size is
    // put back before another test relies on it.
    world.backend.SetScreenSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
  }
  float X() const { return object.GetTransform().LocalPosition().x; }
  Vector3 Position() const { return object.GetTransform().LocalPosition(); }
  // Turns the fade on and adds the widget whose alpha it drives. The tests call this before their
  // first hide or show, so that the fade takes part in each slide they check.
  platform::Panel& Fading() {
    panel.Transparency = true;
    return object.AddComponent<platform::Panel>();
  }
};

TEST_F(TweenPanelTest, APanelLaidOutActiveIsOpenedFromItsFirstFrame) {
  EXPECT_EQ(panel.State(), TweenPanelState::Opened);
  panel.Show();
  EXPECT_EQ(panel.State(), TweenPanelState::Opened);
  EXPECT_FALSE(common::TaskScheduler::Of(world.scene).IsPending(panel.Id)) << "a repeated show does nothing";
  EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(TweenPanelTest, HidingAndShowingFollowTheStateTable) {
  panel.Hide();
  EXPECT_EQ(panel.State(), TweenPanelState::Hiding);
  world.Seconds(0.2);
  // Half of the 0.4 s has passed, so the panel is half-way out, at -281.25.
  EXPECT_NEAR(X(), -Edge / 2, 1);

  // Shown half-way out: back to the hidden point, slid in over the full time, not deactivated.
  panel.Show();
  EXPECT_EQ(panel.State(), TweenPanelState::Opening);
  EXPECT_NEAR(X(), -Edge, 1e-3);
  world.Seconds(0.2);
  EXPECT_NEAR(X(), -Edge / 2, 1);
  EXPECT_TRUE(object.ActiveSelf());
  // The repeated calls must change nothing: a show while Opening and a second hide while Hiding
  // leave the panel as one hide would.
  panel.Show();
  panel.Hide(TweenDirection::Left);
  panel.Hide(TweenDirection::Left);

  // Hidden half-way in: never Opened; slides out from where it is over the full time.
  EXPECT_EQ(panel.State(), TweenPanelState::Hiding);
  world.Seconds(0.2);
  // The hide began at -281.25 and ends at -562.5. After 0.2 of 0.4 s it is half-way between them,
  // at -421.875, which is three quarters of Edge.
  EXPECT_NEAR(X(), -Edge * 3 / 4, 1);
  EXPECT_EQ(panel.State(), TweenPanelState::Hiding) << "the show's end was cancelled";
  EXPECT_TRUE(object.ActiveSelf());
  // 0.45 s in total since the hide, just past its end at 0.4 s, when the object is also
  // deactivated.
  world.Seconds(0.25);
  EXPECT_EQ(panel.State(), TweenPanelState::Hidden);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_NEAR(X(), -Edge, 1e-3);

  // Hiding a hidden panel must not schedule another end step.
  panel.Hide();
  EXPECT_FALSE(common::TaskScheduler::Of(world.scene).IsPending(panel.Id));
  panel.Show(TweenDirection::Up);
  EXPECT_TRUE(object.ActiveSelf());
  // The screen's 960 pixels count as 1000 UI units in height, which also gives its width: 540 *
  // 1000 / 960 = 562.5.
  EXPECT_EQ(Position(), Vector3(0, 1000, 0));
  world.Seconds(0.3);
  panel.Show();
  EXPECT_EQ(panel.State(), TweenPanelState::Opening) << "a second show goes unheard";
  // The checks fall at 0.35 and 0.45 s after the first show, around its end at 0.4 s. Had the
  // second show restarted the slide, the panel would open only at 0.7 s.
  world.Seconds(0.05);
  EXPECT_EQ(panel.State(), TweenPanelState::Opening);
  world.Seconds(0.1);
  EXPECT_EQ(panel.State(), TweenPanelState::Opened) << "at the first show's time";
  EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(TweenPanelTest, NoTimeoutShowsAndHidesAtOnce) {
  platform::Panel& fading = Fading();
  object.SetActive(false);
  panel.Hide(0);
  EXPECT_EQ(panel.State(), TweenPanelState::Hidden);
  EXPECT_EQ(Position(), Vector3(-Edge, 0, 0));
  EXPECT_EQ(fading.Alpha(), 0);
  EXPECT_TRUE(object.ActiveSelf()) << "an instant hide leaves the object active, even activates it";

  panel.Show(0);
  EXPECT_EQ(panel.State(), TweenPanelState::Opened);
  EXPECT_EQ(Position(), Vector3::Zero());
  EXPECT_EQ(fading.Alpha(), 1);

  // An instant hide during a slide-in stops the slide and its fade where they are.
  panel.Hide(0);
  panel.Show();
  world.Seconds(0.3);
  panel.Hide(0);
  // Longer than the 0.1 s the slide had left, so a slide or fade that was still running would have
  // moved the panel or raised its alpha by now.
  world.Seconds(0.5);
  EXPECT_EQ(Position(), Vector3(-Edge, 0, 0));
  EXPECT_EQ(fading.Alpha(), 0);
  EXPECT_EQ(panel.State(), TweenPanelState::Hidden);
}

// A whole screen away in UI units: on a wide window as wide as its aspect gives and 1000 high,
// on one narrower than 9:16 the design column's 562.5 wide and higher than 1000.
TEST_F(TweenPanelTest, TheHiddenPointIsAScreenAwayOrTheCustomPoint) {
  // Each row is a window in pixels and the distance in UI units. For 450 x 1000 the width is held
  // at 562.5, so the height becomes 562.5 * 1000 / 450 = 1250.
  const struct {
    int width, height;
    float x, y;
  } screens[] = {{2000, 1000, 2000, 1000}, {540, 960, 562.5f, 1000}, {450, 1000, 562.5f, 1250}};
  for (const auto& screen : screens) {
    world.backend.SetScreenSize(screen.width, screen.height);
    const struct {
      TweenDirection direction;
      Vector3 hidden;
    } edges[] = {
        {TweenDirection::Left, {-screen.x, 0, 0}},
        {TweenDirection::Right, {screen.x, 0, 0}},
        {TweenDirection::Up, {0, screen.y, 0}},
        {TweenDirection::Down, {0, -screen.y, 0}},
    };
    for (const auto& edge : edges) {
      panel.Hide(edge.direction, 0);
      EXPECT_EQ(Position(), edge.hidden) << screen.width << "x" << screen.height << " "
                                         << static_cast<int>(edge.direction);
      // Opens the panel again, so that the next direction is tested from Opened at the origin.
      panel.Show(0);
    }
  }

  const TweenDirection edges[] = {TweenDirection::Left, TweenDirection::Right, TweenDirection::Up,
                                  TweenDirection::Down};
  panel.UseCustomTweenPosition = true;
  panel.CustomTweenPosition = {100, 50, 7};
  object.GetTransform().SetLocalScale({2, 3, 1});
  for (const TweenDirection edge : edges) {
    panel.Hide(edge, 0);
    // The custom point is multiplied by the object's scale and loses its z: 100 * 2 = 200, 50 * 3
    // = 150, and 7 becomes 0. The direction makes no difference here.
    EXPECT_EQ(Position(), Vector3(200, 150, 0)) << static_cast<int>(edge);
    panel.Show(0);
  }
}

// Pins the order of steps inside Show. The state and the end task are set before the direction is
// looked at, so they remain after the throw, while the position and the active flag are still
// untouched. The position (1, 2, 0) is a marker that no slide would produce.
TEST_F(TweenPanelTest, AnUnknownDirectionThrowsBeforeThePanelMoves) {
  panel.Hide(0);
  object.GetTransform().SetLocalPosition({1, 2, 0});
  object.SetActive(false);
  EXPECT_THROW(panel.Show(static_cast<TweenDirection>(4)), platform::Exception);
  EXPECT_EQ(panel.State(), TweenPanelState::Opening);
  EXPECT_TRUE(common::TaskScheduler::Of(world.scene).IsPending(panel.Id));
  EXPECT_EQ(Position(), Vector3(1, 2, 0));
  EXPECT_FALSE(object.ActiveSelf());
}

// With 0.4 s for a slide, the fade-in runs from 0.2 to 0.4 s and is read at 0.18, 0.30 and 0.45 s.
// The fade-out runs from 0 to 0.2 s and is read at 0.10 and 0.22 s. The object stays active at
// 0.35 s, although it is already invisible, until the slide ends.
TEST_F(TweenPanelTest, TheFadeTakesTheSecondHalfOfAShowAndTheFirstHalfOfAHide) {
  platform::Panel& fading = Fading();
  panel.Hide(0);
  panel.Show();
  world.Seconds(0.18);
  EXPECT_EQ(fading.Alpha(), 0);
  world.Seconds(0.12);
  EXPECT_NEAR(fading.Alpha(), 0.5f, 0.1f);
  world.Seconds(0.15);
  EXPECT_EQ(fading.Alpha(), 1);
  EXPECT_EQ(panel.State(), TweenPanelState::Opened);

  panel.Hide();
  world.Seconds(0.1);
  EXPECT_NEAR(fading.Alpha(), 0.5f, 0.05f);
  world.Seconds(0.12);
  EXPECT_EQ(fading.Alpha(), 0);
  world.Seconds(0.13);
  EXPECT_TRUE(object.ActiveSelf());
  world.Seconds(0.1);
  EXPECT_FALSE(object.ActiveSelf());
}

// The slide ignores the time scale, while the end step and the delayed start of the fade-in count
// game time. None of that time passes during the pause, so a full 0.4 s is still needed after it,
// and 0.45 s covers that.
TEST_F(TweenPanelTest, WhileTheGameIsPausedPanelsSlideButTheirStateWaits) {
  platform::Panel& fading = Fading();
  panel.Hide(0);
  world.scene.Clock().SetTimeScale(0);
  panel.Show();
  world.Seconds(1);
  EXPECT_EQ(Position(), Vector3::Zero());
  EXPECT_EQ(panel.State(), TweenPanelState::Opening);
  EXPECT_EQ(fading.Alpha(), 0) << "the fade-in waits for game time";

  world.scene.Clock().SetTimeScale(1);
  world.Seconds(0.45);
  EXPECT_EQ(panel.State(), TweenPanelState::Opened);
  EXPECT_EQ(fading.Alpha(), 1);

  world.scene.Clock().SetTimeScale(0);
  panel.Hide();
  world.Seconds(1);
  EXPECT_EQ(Position(), Vector3(-Edge, 0, 0));
  EXPECT_EQ(fading.Alpha(), 0) << "the fade-out starts at once";
  EXPECT_EQ(panel.State(), TweenPanelState::Hiding);
  EXPECT_TRUE(object.ActiveSelf());
  world.scene.Clock().SetTimeScale(1);
  world.Seconds(0.45);
  EXPECT_EQ(panel.State(), TweenPanelState::Hidden);
  EXPECT_FALSE(object.ActiveSelf());
}

// The hide's end falls due at 0.4 s, when its panel is already gone. After 0.5 s the step must
// have left the queue without touching the destroyed object.
TEST_F(TweenPanelTest, ADestroyedPanelsPendingStepsDoNothing) {
  panel.Hide();
  world.scene.Destroy(object);
  world.Seconds(0.5);
  EXPECT_EQ(common::TaskScheduler::Of(world.scene).PendingCount(), 0u);
}

}  // namespace
