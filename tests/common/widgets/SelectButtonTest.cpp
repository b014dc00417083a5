#include "common/widgets/SelectButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/ActionLog.h"
#include "tests/support/UIWorld.h"

namespace {

using common::SelectButton;
using platform::Vector2;
using Calls = std::vector<std::string>;

constexpr Vector2 Left{-180, 0};
constexpr Vector2 Middle{0, 0};
constexpr Vector2 Right{180, 0};

// Select buttons whose 3D boxes match their hit areas, seen by a camera whose world units are
// the UI's (half the view height is 500 units).
struct SelectButtonTest : ::testing::Test {
  gptest::UIWorld world;
  gptest::ActionLog& log = world.scene.CreateObject("Listener").AddComponent<gptest::ActionLog>();

  SelectButtonTest() {
    world.scene.CreateObject("Camera").AddComponent<platform::Camera>().SetOrthographicSize(
        platform::UIRoot::VirtualHeight / 2);
  }

  SelectButton& Button(const std::string& name, Vector2 at, int tag) {
    auto& button = world.AddButton<SelectButton>(name, at);
    button.Owner().AddComponent<platform::BoxCollider>().SetSize({150, 100, 1});
    button.Tag = tag;
    button.Listener = &log;
    button.Method = "Fire";
    button.OnSelect.Subscribe(log.Note(name + " select"));
    button.OnRelease.Subscribe(log.Note(name + " release"));
    button.OnConfirm.Subscribe(log.Note(name + " confirm"));
    return button;
  }
  // A tap, then time for the guard and the looks.
  void TapAndWait(Vector2 at) {
    world.Tap(at);
    world.Seconds(0.3);
  }
  static float Scale(const SelectButton& button) { return button.GetTransform().LocalScale().x; }
  SelectButton* Registered(int tag) {
    const auto& registered = SelectButton::SelectedButtons(world.scene);
    const auto entry = registered.find(tag);
    return entry == registered.end() ? nullptr : entry->second.Get();
  }
};

TEST_F(SelectButtonTest, AGroupOfThreeSelectsReleasesAndConfirms) {
  SelectButton& a = Button("A", Left, 1);
  SelectButton& b = Button("B", Middle, 1);
  SelectButton& c = Button("C", Right, 1);
  world.Seconds(1);

  TapAndWait(Left);
  EXPECT_TRUE(a.Selected);
  EXPECT_EQ(Registered(1), &a);
  EXPECT_NEAR(Scale(a), 1.1f, 1e-4) << "a selected button keeps the press look";

  TapAndWait(Middle);
  EXPECT_FALSE(a.Selected);
  EXPECT_NEAR(Scale(a), 1, 1e-4);
  EXPECT_TRUE(b.Selected);
  EXPECT_EQ(Registered(1), &b);

  TapAndWait(Middle);
  EXPECT_TRUE(b.Selected);
  EXPECT_EQ(Registered(1), &b);
  EXPECT_FALSE(c.Selected);
  EXPECT_EQ(log.calls, (Calls{"Fire", "A select", "Fire", "B select", "A release", "Fire", "B select", "B confirm"}));
}

TEST_F(SelectButtonTest, StartingSelectedGoesThroughTheGuardLikeATap) {
  SelectButton& button = Button("A", Left, 1);
  button.Selected = true;
  world.Frames(1);
  EXPECT_TRUE(button.Selected);
  EXPECT_EQ(Registered(1), nullptr) << "refused in the first quarter second";
  world.Seconds(1);
  button.Select();
  EXPECT_EQ(Registered(1), nullptr) << "it counts itself selected already";
  EXPECT_TRUE(log.calls.empty());

  button.Release();
  button.Select();
  EXPECT_EQ(Registered(1), &button);
  EXPECT_EQ(log.calls, (Calls{"Fire", "A select"}));
}

TEST_F(SelectButtonTest, SlidingOffBeforeTheReleaseSelectsNothing) {
  SelectButton& up = Button("A", Left, 1);
  SelectButton& down = Button("B", Right, 2);
  down.Type = common::EventType::Down;
  world.Seconds(1);

  world.PointerDown(Left);
  world.PointerMove({-180, 300});
  world.PointerUp({-180, 300});
  EXPECT_FALSE(up.Selected);
  EXPECT_TRUE(log.calls.empty());
  TapAndWait(Left);
  EXPECT_TRUE(up.Selected) << "the next tap selects";

  // Type Down selects on the press; sliding off does not undo it.
  world.PointerDown(Right);
  EXPECT_TRUE(down.Selected);
  world.PointerMove({180, 300});
  world.PointerUp({180, 300});
  EXPECT_TRUE(down.Selected);
  EXPECT_EQ(log.calls, (Calls{"Fire", "A select", "Fire", "B select"}));
}

TEST_F(SelectButtonTest, GroupsKeepOneEachAndReleaseEmptiesAGroupSilently) {
  SelectButton& a = Button("A", Left, 1);
  SelectButton& b = Button("B", Middle, 2);
  SelectButton& c = Button("C", Right, 1);
  world.Seconds(1);
  TapAndWait(Left);
  TapAndWait(Middle);
  EXPECT_EQ(Registered(1), &a);
  EXPECT_EQ(Registered(2), &b);
  EXPECT_TRUE(a.Selected);

  log.calls.clear();
  a.Release();
  EXPECT_FALSE(a.Selected);
  EXPECT_EQ(Registered(1), nullptr);
  world.Seconds(0.2);
  EXPECT_NEAR(Scale(a), 1, 1e-4);
  EXPECT_TRUE(log.calls.empty());

  // A destroyed button left in the registry counts as none.
  TapAndWait(Right);
  world.scene.Destroy(c.Owner());
  world.Frames(1);
  SelectButton& d = Button("D", Right, 1);
  TapAndWait(Right);
  EXPECT_EQ(Registered(1), &d);
  EXPECT_EQ(log.calls, (Calls{"Fire", "C select", "Fire", "D select"}));
}

TEST(SelectButtonScenes, EverySceneStartsWithAnEmptyRegistry) {
  for (const char* scene : {"first", "second"}) {
    gptest::UIWorld world;
    EXPECT_TRUE(SelectButton::SelectedButtons(world.scene).empty()) << scene;
    SelectButton& button = world.AddButton<SelectButton>("A", Left);
    button.TapTimeout = 0;
    button.Selected = true;
    world.Frames(1);
    EXPECT_EQ(SelectButton::SelectedButtons(world.scene).size(), 1u) << scene;
  }
}

}  // namespace
