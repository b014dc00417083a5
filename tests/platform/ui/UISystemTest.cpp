/*
 * Feeds pointer input to a headless world and checks which button hears the press, the drag-out
 * and the release. Each button carries a box collider as its hit area and a component that writes
 * down what it hears. Positions are given in UI units and turned into screen pixels before they go
 * in, and a frame must run before the events are read. The last test checks when a collider counts
 * as a hit area at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/GuiSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace platform;

// Keeps the events in order of arrival, so that a test can compare the whole sequence and also
// notice one that is repeated or missing.
struct PointerLog : Component, PointerHandler {
  std::vector<std::string> heard;
  void OnPress(bool down) override { heard.push_back(down ? "down" : "up"); }
  void OnDragOut() override { heard.push_back("out"); }
};

// A UI root with buttons of 200 x 100 units; on the 540 x 960 screen a unit is 0.96 pixels
// and the centre is pixel (270, 480).
struct RoutingFixture : ::testing::Test {
  gptest::HeadlessWorld world;
  // Declared after the world because its initialiser uses it; the constructor then makes it a UI
  // root before a test adds buttons.
  GameObject& root = world.scene.CreateObject("UI");
  RoutingFixture() { root.AddComponent<UIRoot>(); }

  GameObject& Button(const char* name, Vector3 at) {
    GameObject& button = world.scene.CreateObject(name, &root.GetTransform());
    button.GetTransform().SetLocalPosition(at);
    // The box is centred on the button, so it reaches 100 units to either side and 50 up and down.
    button.AddComponent<BoxCollider2D>().SetSize({200, 100});
    button.AddComponent<PointerLog>();
    return button;
  }
  static std::vector<std::string>& Heard(GameObject& button) { return button.GetComponent<PointerLog>()->heard; }
  // For example, (90, 40) units become the pixel (270 + 86.4, 480 + 38.4) = (356.4, 518.4).
  static Vector2 Pixels(float unitsX, float unitsY) { return {270 + unitsX * 0.96f, 480 + unitsY * 0.96f}; }

  // Press and release are handled in separate frames; the case of both in one frame is tested on
  // its own.
  void Tap(Vector2 at) {
    world.Input().PointerDown(at);
    world.Frames(1);
    world.Input().PointerUp(at);
    world.Frames(1);
  }
};

using Events = std::vector<std::string>;

TEST_F(RoutingFixture, PressReleaseAndDragOut) {
  GameObject& button = Button("Button", {0, 0, 0});
  Tap(Pixels(90, 40));
  EXPECT_EQ(Heard(button), (Events{"down", "up"}));

  Heard(button).clear();
  world.Input().PointerDown(Pixels(0, 0));
  world.Frames(1);
  // 150 units is past the edge at 100, so this move gives "out". The next one, to 300, is outside
  // as well and must not report it again.
  world.Input().PointerMove(Pixels(150, 0));
  world.Frames(1);
  world.Input().PointerMove(Pixels(300, 0));
  world.Frames(1);
  // The release is back over the button. It gives "up" with no new "down", since the press never
  // ended.
  world.Input().PointerUp(Pixels(0, 0));
  world.Frames(1);
  EXPECT_EQ(Heard(button), (Events{"down", "out", "up"}));

  // Down and up within one frame.
  Heard(button).clear();
  world.Input().PointerDown(Pixels(0, 0));
  world.Input().PointerUp(Pixels(0, 0));
  world.Frames(1);
  EXPECT_EQ(Heard(button), (Events{"down", "up"}));

  Heard(button).clear();
  // 60 units up is beyond the half height of 50, so the tap misses.
  Tap(Pixels(0, 60));
  EXPECT_TRUE(Heard(button).empty());
}

TEST_F(RoutingFixture, ADisabledHitAreaHearsNothing) {
  GameObject& button = Button("Button", {0, 0, 0});
  button.GetComponent<Collider2D>()->SetEnabled(false);
  Tap(Pixels(0, 0));
  EXPECT_TRUE(Heard(button).empty());

  // Disabled while pressed: neither the drag-out nor the release is reported.
  button.GetComponent<Collider2D>()->SetEnabled(true);
  world.Input().PointerDown(Pixels(0, 0));
  world.Frames(1);
  button.GetComponent<Collider2D>()->SetEnabled(false);
  world.Input().PointerMove(Pixels(300, 0));
  world.Frames(1);
  world.Input().PointerUp(Pixels(300, 0));
  world.Frames(1);
  EXPECT_EQ(Heard(button), Events{"down"});

  button.GetComponent<Collider2D>()->SetEnabled(true);
  button.SetActive(false);
  Tap(Pixels(0, 0));
  // The list was not cleared, so the "down" is the one from the earlier press; the tap on the
  // inactive object added nothing.
  EXPECT_EQ(Heard(button), Events{"down"});
}

TEST_F(RoutingFixture, TheTopmostEnabledHitAreaTakesThePress) {
  GameObject& below = Button("Below", {0, 0, 0});
  GameObject& panel = world.scene.CreateObject("Panel", &root.GetTransform());
  panel.GetTransform().SetLocalPosition({50, 0, 0});
  GameObject& above = Button("Above", {0, 0, 0});
  // Passing false keeps the local position, so Above moves with the panel to x = 50 and covers -50
  // to 150, while Below covers -100 to 100. Had it kept its place on the screen, it would also
  // take the tap at -60 further down.
  above.GetTransform().SetParent(&panel.GetTransform(), false);

  // 60 lies within both areas, so this tap shows which of them is on top.
  Tap(Pixels(60, 0));
  EXPECT_EQ(Heard(above), (Events{"down", "up"}));
  EXPECT_TRUE(Heard(below).empty());

  Tap(Pixels(-60, 0));
  EXPECT_EQ(Heard(below), (Events{"down", "up"}));

  above.GetComponent<Collider2D>()->SetEnabled(false);
  Tap(Pixels(60, 0));
  EXPECT_EQ(Heard(below), (Events{"down", "up", "down", "up"}));
  // 140 lies within Above alone, and Above is disabled, so no area is found there.
  EXPECT_EQ(world.scene.System<UISystem>().HitAreaAt(Pixels(140, 0)), nullptr);
}

// Where the immediate-mode GUI drew (the debug console), a press is the GUI's: nothing beneath
// hears it. A press that began beside the GUI is still released where it ends.
TEST_F(RoutingFixture, APressOnWhatTheImmediateModeGuiDrewPressesNothingBeneath) {
  GameObject& button = Button("Button", {0, 0, 0});
  // The right half of the screen, in pixels from the top-left corner.
  const std::vector<GuiRect> rightHalf{{270, 0, 270, 960}};
  world.scene.System<GuiSystem>().SetDrawnAreas(rightHalf);

  // 50 units right of the centre is pixel x = 318, inside the button but also inside the GUI's
  // half, which starts at 270.
  Tap(Pixels(50, 0));
  EXPECT_TRUE(Heard(button).empty());

  // This press lands at pixel x = 222, left of the GUI's area, so the button takes it. The release
  // at 318 is still on the button, hence no "out" in between.
  world.Input().PointerDown(Pixels(-50, 0));
  world.Frames(1);
  world.Input().PointerMove(Pixels(50, 0));
  world.Frames(1);
  world.Input().PointerUp(Pixels(50, 0));
  world.Frames(1);
  EXPECT_EQ(Heard(button), (Events{"down", "up"}));

  Heard(button).clear();
  world.scene.System<GuiSystem>().SetDrawnAreas({});
  Tap(Pixels(50, 0));
  EXPECT_EQ(Heard(button), (Events{"down", "up"}));
}

// The colliders below a root are hit areas (which keeps them out of the physics world),
// however they come to be there.
TEST(HitAreas, AreTheCollidersBelowARootWhereverTheyComeFrom) {
  gptest::HeadlessWorld world;
  GameObject& root = world.scene.CreateObject("UI");
  GameObject& early = world.scene.CreateObject("Early", &root.GetTransform());
  auto& earlyArea = early.AddComponent<BoxCollider2D>();
  // Having a parent is not enough: the parent is not a UI root yet. Adding the root component
  // below turns the existing collider into a hit area.
  EXPECT_FALSE(earlyArea.IsHitArea());
  root.AddComponent<UIRoot>();
  EXPECT_TRUE(earlyArea.IsHitArea());

  // The new object sits two levels below the root, so the whole chain of parents counts, not just
  // the nearest one.
  auto& added = world.scene.CreateObject("Added", &early.GetTransform()).AddComponent<CircleCollider2D>();
  EXPECT_TRUE(added.IsHitArea());

  GameObject& moved = world.scene.CreateObject("Moved");
  auto& movedArea = moved.AddComponent<BoxCollider2D>();
  EXPECT_FALSE(movedArea.IsHitArea());
  moved.GetTransform().SetParent(&early.GetTransform());
  EXPECT_TRUE(movedArea.IsHitArea());
  // Added and Moved are children of Early and leave the root together with it, so all three
  // colliders stop being hit areas.
  early.GetTransform().SetParent(nullptr);
  EXPECT_FALSE(earlyArea.IsHitArea());
  EXPECT_FALSE(added.IsHitArea());
  EXPECT_FALSE(movedArea.IsHitArea());
}

}  // namespace
