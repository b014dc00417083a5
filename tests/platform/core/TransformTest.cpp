/*
 * Checks how world and local poses follow from each other through a parent, and how quaternions
 * convert to and from Euler angles in degrees. Poses are compared within a small tolerance, since
 * they pass through float trigonometry. The shortcut for turns about z is the exception and is
 * compared bit by bit with the general formula.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "platform/core/Scene.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(Transform, WorldPoseComposesParentPositionRotationAndScale) {
  platform::Scene scene;
  platform::Transform& parent = scene.CreateObject("parent").GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent.SetLocalScale({2, 2, 1});
  platform::Transform& child = scene.CreateObject("child", &parent).GetTransform();
  child.SetLocalPosition({1, 0, 0});

  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned a quarter to (0, 2, 0) and then moved by
  // (10, 0, 0). Another order would end elsewhere.
  ExpectNear(child.Position(), {10, 2, 0});
  ExpectNear(child.LossyScale(), {2, 2, 1});
  ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
  ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});

  child.SetPosition({10, 0, 0});
  ExpectNear(child.LocalPosition(), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  platform::Scene scene;
  platform::Transform& parent = scene.CreateObject("parent").GetTransform();
  parent.SetLocalPosition({5, 5, 0});
  parent.SetLocalScale({2, 2, 2});
  platform::Transform& thing = scene.CreateObject("thing").GetTransform();
  thing.SetLocalPosition({1, 1, 0});

  thing.SetParent(&parent);
  // To stay at (1, 1, 0) under a parent at (5, 5, 0) with scale 2, the local position becomes (1 -
  // 5) / 2 = -2 and the local scale 1 / 2.
  ExpectNear(thing.Position(), {1, 1, 0});
  ExpectNear(thing.LocalPosition(), {-2, -2, 0});
  ExpectNear(thing.LocalScale(), {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(parent.ChildCount(), 1u);

  // With false the local values are kept instead, so -2 turns into the world position.
  thing.SetParent(nullptr, false);
  ExpectNear(thing.Position(), {-2, -2, 0});
  EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(Transform, RefusesCycles) {
  platform::Scene scene;
  platform::Transform& a = scene.CreateObject("a").GetTransform();
  platform::Transform& b = scene.CreateObject("b", &a).GetTransform();
  // Node b already hangs below a, so this would close a loop.
  EXPECT_THROW(a.SetParent(&b), platform::InvalidOperationException);
  EXPECT_THROW(a.SetParent(&a), platform::InvalidOperationException);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  // No negative angles here, as those come back in another form: -90 returns as 270 below.
  const Vector3 angles[] = {{0, 0, 45}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}};
  for (const Vector3 degrees : angles) {
    ExpectNear(Quaternion::Euler(degrees).EulerAngles(), degrees);
  }
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
  ExpectNear(Quaternion::Euler(0, 0, -90).EulerAngles(), {0, 0, 270});
}

// Turns about z alone take a shorter way through Euler (and EulerAngles); it must land on the
// very same bits as the full formula, signs of zero included, or poses would drift apart.
TEST(Quaternion, TurnsAboutZAloneGiveTheSameBitsAsTheFullFormulas) {
  // Compares raw bits because == on floats takes 0 and -0 as equal.
  const auto bits = [](Quaternion q) {
    return std::array{std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
                      std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
  };
  const Vector3 up{0, 1, 0}, right{1, 0, 0}, forward{0, 0, 1};
  // Both zeros, a quarter turn backwards, a half turn, more than two full turns and a value near
  // nothing.
  for (const float z : {0.0f, -0.0f, 37.5f, -90.0f, 180.0f, 359.9f, -720.25f, 1e-30f}) {
    SCOPED_TRACE(z);
    // The rightmost factor acts first: z, then x, then y.
    const Quaternion full =
        Quaternion::AngleAxis(0, up) * Quaternion::AngleAxis(0, right) * Quaternion::AngleAxis(z, forward);
    const Quaternion turn = Quaternion::Euler(0, 0, z);
    EXPECT_EQ(bits(turn), bits(full));
    const Vector3 angles = turn.EulerAngles();
    EXPECT_EQ(angles.x, 0);
    EXPECT_EQ(angles.y, 0);
    // Compares what the turns do to a vector, since the angles may differ by whole turns from the
    // ones put in.
    ExpectNear(Quaternion::Euler(angles) * Vector3(1, 0, 0), turn * Vector3(1, 0, 0));
  }
  // A turn with x or y of -0 still goes the full way.
  EXPECT_EQ(
      bits(Quaternion::Euler(-0.0f, 0, 30)),
      bits(Quaternion::AngleAxis(0, up) * Quaternion::AngleAxis(-0.0f, right) * Quaternion::AngleAxis(30, forward)));
}

}  // namespace
