#include "common/values/RotationHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(RotationHelper, AngleTurnsUpIntoTheDirection) {
  const struct {
    platform::Vector2 direction;
    float degrees;
  } cases[] = {
      {{0, 0}, 0},   {{1e-6f, 0}, 0}, {{0, 1}, 0},     {{1, 1}, -45},   {{1, 0}, -90},
      {{-1, 0}, 90}, {{0, -1}, -180}, {{-1, -1}, 135}, {{3, -3}, -135}, {{0, 5}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(common::RotationHelper::Angle(c.direction), c.degrees, 1e-4) << c.direction.x << ", " << c.direction.y;
  }
}

}  // namespace
