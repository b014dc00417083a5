/*
 * Runs sixty headless frames of default length and expects one second.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessWorld.h"

TEST(Smoke, FramesAdvanceTime) {
  gptest::HeadlessWorld world;
  world.Frames(60);
  EXPECT_NEAR(world.Time(), 1.0, 1e-4);
}
