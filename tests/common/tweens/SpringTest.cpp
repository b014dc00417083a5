/*
 * Runs springs and rotations in a headless world and compares transforms and colours with values
 * worked out by hand. Add sets the fields while the scene still holds back the wake-up; the
 * component then takes its start values and moves with game time. A spring's weight is (1 +
 * sin(phase)) / 2, where the phase starts at Period degrees and grows by Speed radians a second.
 * Dumping lowers the amplitude evenly until the spring switches itself off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "common/runtime/CRandom.h"
#include "common/tweens/ColorSpring.h"
#include "common/tweens/PositionSpring.h"
#include "common/tweens/Rotation.h"
#include "common/tweens/RotationSpring.h"
#include "common/tweens/ScaleSpring.h"
#include "platform/ui/Sprite.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace common::tweens;
using platform::Color;
using platform::Quaternion;
using platform::Vector3;

struct SpringTest : ::testing::Test {
  gptest::HeadlessWorld world;

  // A spring on a new object at `position`, its fields set by `setUp` before it wakes, as a
  // scene would.
  template <class T, class SetUp>
  T& Add(SetUp setUp, Vector3 position = {}, Vector3 scale = Vector3::One()) {
    // The component wakes when this scope ends, on return, so the transform, the sprite and the
    // fields must be in place before that. A spring woken earlier would take the wrong home and
    // the default Period.
    const platform::Scene::ConstructionScope scope(world.scene);
    platform::GameObject& object = world.scene.CreateObject("Spring");
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<platform::Sprite>();
    T& spring = object.AddComponent<T>();
    setUp(spring);
    return spring;
  }
  // A PositionSpring from (0, 0, 0) to (0, 10, 0) at (1, 2, 3): its height is 2 + 10 x weight.
  PositionSpring& Bobbing(float period, float speed, float dumping = 0) {
    return Add<PositionSpring>(
        [&](PositionSpring& spring) {
          spring.To = {0, 10, 0};
          spring.Period = period;
          spring.Speed = speed;
          spring.Dumping = dumping;
        },
        {1, 2, 3});
  }
  static Vector3 Position(const platform::Component& spring) { return spring.GetTransform().LocalPosition(); }
  static Vector3 Scale(const platform::Component& spring) { return spring.GetTransform().LocalScale(); }
};

TEST_F(SpringTest, TheWeightIsASineOfThePhaseBetweenZeroAndOne) {
  // The sines of 0, 90 and 270 degrees are 0, 1 and -1, which give the weights 0.5, 1 and 0.
  const struct {
    float period;
    float speed;
    float weight;
  } cases[] = {
      {0, 0, 0.5f}, {90, 0, 1}, {270, 0, 0}, {0, std::numbers::pi_v<float> / 2, 1},  // a quarter turn after one second
  };
  std::vector<PositionSpring*> springs;
  for (const auto& c : cases) springs.push_back(&Bobbing(c.period, c.speed));
  auto& colour = Add<ColorSpring>([](ColorSpring& spring) { spring.To = Color::White(); });

  world.Frames(1);
  EXPECT_NEAR(Position(*springs[1]).y, 12, 1e-4) << "the first frame shows To";
  // The frame already run counts, so the total is one second.
  world.Seconds(1 - 1.0 / 60);
  for (std::size_t i = 0; i < springs.size(); ++i) {
    EXPECT_EQ(Position(*springs[i]), Vector3(1, 2 + 10 * cases[i].weight, 3)) << i;
  }
  const platform::Sprite& sprite = *colour.Get<platform::Sprite>();
  EXPECT_NEAR(sprite.GetColor().r, 0.5f, 1e-5);
  EXPECT_NEAR(sprite.GetColor().a, 1, 1e-5);

  // Enabling again restarts the phase at Period.
  springs[3]->SetEnabled(false);
  springs[3]->SetEnabled(true);
  world.Seconds(1);
  // Without the restart, a second more would bring the phase to pi, the weight to 0.5 and the
  // height to 7.
  EXPECT_NEAR(Position(*springs[3]).y, 12, 1e-3);

  colour.SetEnabled(false);
  EXPECT_EQ(sprite.GetColor(), Color::Black()) << "disabled, it shows From";
  springs[0]->SetEnabled(false);
  EXPECT_EQ(Position(*springs[0]), Vector3(1, 2, 3));
}

TEST_F(SpringTest, APositionSpringDiesAwayThenSwitchesOffAtHome) {
  // With no speed the weight stays at 1, so only the decay shows: 10 x (1 - 0.5 x t), which is
  // used up after two seconds.
  PositionSpring& spring = Bobbing(90, 0, 0.5f);
  world.Seconds(1);
  EXPECT_NEAR(Position(spring).y, 2 + 5, 1e-3) << "half the amplitude after a second";
  world.Seconds(0.9);
  EXPECT_TRUE(spring.Enabled());
  world.Seconds(0.2);
  EXPECT_FALSE(spring.Enabled());
  EXPECT_EQ(Position(spring), Vector3(1, 2, 3));

  // Enabling again restarts the swing at full amplitude, and so does Reset by name.
  spring.SetEnabled(true);
  world.Seconds(1);
  EXPECT_NEAR(Position(spring).y, 2 + 5, 1e-3);
  spring.Owner().SendMessage("Reset");
  world.Frames(1);
  // One frame of decay takes off 10 x 0.5 / 60, about 0.083, which the tolerance lets through.
  EXPECT_NEAR(Position(spring).y, 2 + 10, 0.1);
}

TEST_F(SpringTest, AScaleSpringSwingsAroundTheScaleItWasMadeWith) {
  const auto swinging = [](float period) {
    return [period](ScaleSpring& spring) {
      spring.From = {1, 1, 1};
      spring.To = {1.2f, 1.2f, 1};
      spring.Period = period;
    };
  };
  ScaleSpring& high = Add<ScaleSpring>(swinging(90), {}, {2, 2, 1});
  ScaleSpring& low = Add<ScaleSpring>(swinging(270), {}, {2, 2, 1});
  // Only the swing dies: it settles at From times the scale, then snaps back to the scale.
  ScaleSpring& dying = Add<ScaleSpring>(
      [](ScaleSpring& spring) {
        spring.From = {1.5f, 1.5f, 1};
        spring.To = {2, 2, 1};
        spring.Period = 90;
        spring.Dumping = 1;
      },
      {}, {2, 2, 1});

  world.Seconds(0.95);
  EXPECT_EQ(Scale(high), Vector3(2.4f, 2.4f, 1));
  EXPECT_EQ(Scale(low), Vector3(2, 2, 1));
  // At 0.95 seconds a twentieth of the swing is left: (1.5 + 0.5 x 0.05) x 2 = 3.05.
  EXPECT_NEAR(Scale(dying).x, 3.05f, 1e-3);
  world.Seconds(0.1);
  EXPECT_FALSE(dying.Enabled());
  EXPECT_EQ(Scale(dying), Vector3(2, 2, 1));
  high.SetEnabled(false);
  EXPECT_EQ(Scale(high), Vector3(2, 2, 1));
}

TEST_F(SpringTest, RandomPeriodAndSpeedAreDrawnAtEveryEnabling) {
  // Draws of 456, 50, 361 and 25, over and over.
  common::CRandom::SetByteSource([](std::span<std::uint8_t> bytes) {
    const std::uint32_t draws[] = {456, 50, 361, 25};
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(draws[i / 4 % 4] >> (i % 4 * 8));
  });
  PositionSpring& spring = Add<PositionSpring>([](PositionSpring& s) {
    s.RandomPeriod = true;
    s.RandomSpeed = true;
    s.Speed = 10;
  });
  // The draw of 456 less a full turn of 360 is 96; in the same way 361 gives 1 at the second
  // enabling.
  EXPECT_EQ(spring.Period, 96);
  EXPECT_FLOAT_EQ(spring.Speed, 5);
  spring.SetEnabled(false);
  spring.SetEnabled(true);
  EXPECT_EQ(spring.Period, 1);
  // The draws 50 and 25 act as hundredths: 10 x 0.5 = 5, then 5 x 0.25 = 1.25. Starting again from
  // the first Speed would give 2.5.
  EXPECT_FLOAT_EQ(spring.Speed, 1.25f) << "the factors compound";
}

TEST_F(SpringTest, RotationsTurnAboutOneAxisOnly) {
  Rotation& turning = Add<Rotation>([](Rotation& r) {
    r.Axis = Axis::Z;
    r.Period = 45;
    r.Speed = 90;
  });
  // None of these angles survives: the turn about Z is set from Period and Speed alone, and the
  // other two axes become 0.
  turning.GetTransform().SetLocalEulerAngles({30, 20, 10});
  // Rocking is offset by twice the z component of the rotation it was made with, in degrees.
  RotationSpring* rocking = nullptr;
  {
    // Add has no parameter for a rotation, and this one must be set before the spring wakes,
    // because the offset is taken from it.
    const platform::Scene::ConstructionScope scope(world.scene);
    platform::GameObject& object = world.scene.CreateObject("Rocking");
    object.GetTransform().SetLocalEulerAngles({0, 0, 20});
    rocking = &object.AddComponent<RotationSpring>();
    rocking->Axis = Axis::Y;
    rocking->To = 10;
    rocking->Period = 90;
  }
  // The z component of a 20 degree turn is sin(10 degrees), about 0.1736, and 114.59156 is twice
  // 180 / pi. The offset is therefore about 19.9, near 20 degrees but not equal to it.
  const float offset = std::sin(10 * std::numbers::pi_v<float> / 180) * 114.59156f;

  world.Seconds(0.5);
  EXPECT_EQ(turning.GetTransform().LocalRotation(), Quaternion::Euler(0, 0, 45 + 90 * 0.5f));
  EXPECT_EQ(rocking->GetTransform().LocalRotation(), Quaternion::Euler(0, offset + 10, 0));
  rocking->SetEnabled(false);
  turning.SetEnabled(false);
  world.Seconds(0.5);
  EXPECT_EQ(rocking->GetTransform().LocalRotation(), Quaternion::Euler(0, offset + 10, 0)) << "left as it was";
  EXPECT_EQ(turning.GetTransform().LocalRotation(), Quaternion::Euler(0, 0, 90));
}

TEST_F(SpringTest, APauseFreezesEveryOscillationAndTheDecay) {
  PositionSpring& spring = Bobbing(0, 3, 0.5f);
  Rotation& turning = Add<Rotation>([](Rotation& r) {
    r.Axis = Axis::X;
    r.Speed = 90;
  });
  world.Seconds(0.5);
  world.scene.Clock().SetTimeScale(0);
  world.Frames(1);
  // Taken after one paused frame, so that only time at scale 0 lies between it and the comparison.
  // The five seconds are longer than the two the decay would last.
  const Vector3 position = Position(spring);
  const Quaternion rotation = turning.GetTransform().LocalRotation();
  world.Seconds(5);
  EXPECT_EQ(Position(spring), position);
  EXPECT_EQ(turning.GetTransform().LocalRotation(), rotation);
  EXPECT_TRUE(spring.Enabled()) << "no decay while paused";

  world.scene.Clock().SetTimeScale(1);
  world.Seconds(1.4);
  // 0.5 + 1.4 = 1.9 seconds of game time, just short of the two that the decay takes.
  EXPECT_TRUE(spring.Enabled());
  world.Seconds(0.2);
  EXPECT_FALSE(spring.Enabled()) << "two seconds of game time in all";
}

}  // namespace
