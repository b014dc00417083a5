#include "common/widgets/CheckboxButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "tests/support/ActionLog.h"
#include "tests/support/UIWorld.h"

namespace {

using common::CheckboxButton;
using platform::Vector2;

constexpr Vector2 Center{0, 0};

struct CheckboxButtonTest : ::testing::Test {
  gptest::UIWorld world;
  gptest::ActionLog& log = world.scene.CreateObject("Listener").AddComponent<gptest::ActionLog>();
  CheckboxButton& box = world.AddButton<CheckboxButton>("Sound", Center);
  const platform::Sprite& sprite = *box.Sprite();

  CheckboxButtonTest() {
    box.Listener = &log;
    box.Method = "Fire";
    box.Checked = "Sound";
    box.Unckecked = "NoSound";
    world.Seconds(1);
  }
};

TEST_F(CheckboxButtonTest, ShowsTheConditionAfterThePressAndAfterTheRelease) {
  bool sound = true;
  box.Condition = [&] { return sound; };
  // The switch flips when the press ends, before the sprite is chosen again.
  box.OnUp.Subscribe([&] { sound = !sound; });

  world.PointerDown(Center);
  EXPECT_EQ(sprite.SpriteName(), "Sound");
  world.PointerUp(Center);
  EXPECT_EQ(sprite.SpriteName(), "NoSound");
  EXPECT_EQ(log.calls, std::vector<std::string>{"Fire"});

  sound = true;
  box.Refresh();
  EXPECT_EQ(sprite.SpriteName(), "Sound");
}

TEST_F(CheckboxButtonTest, WithoutAConditionItIsAPlainButton) {
  world.PointerDown(Center);
  world.Frames(2);
  EXPECT_NEAR(box.GetTransform().LocalScale().x, 1.1f, 1e-4);
  world.PointerUp(Center);
  box.Refresh();
  EXPECT_EQ(sprite.SpriteName(), "RoundedRect");
  EXPECT_EQ(log.calls, std::vector<std::string>{"Fire"});
}

}  // namespace
