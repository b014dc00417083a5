/*
 * Checks that the clock starts at zero and is moved by sleeps and advances alike, while its sleep
 * count rises for sleeps alone.
 */
#include "platform/time/ManualWallClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::TimeSpan;

static_assert(std::chrono::nanoseconds(TimeSpan(1)) == 100ns, "a tick is 100 ns");

TEST(ManualWallClock, MovesOnlyWhenSleptOnOrAdvanced) {
  platform::ManualWallClock clock;
  EXPECT_EQ(clock.Now(), TimeSpan::zero());
  clock.Sleep(1500ms);
  clock.Advance(250ms);
  EXPECT_EQ(clock.Now(), 1750ms);
  EXPECT_EQ(clock.SleepCount(), 1);
}

TEST(ManualWallClock, SleepOfZeroOrLessStillAdvancesOneTick) {
  platform::ManualWallClock clock;
  clock.Sleep(TimeSpan::zero());
  // The zero and the negative sleep each add one tick, hence 2 ticks (200 ns).
  clock.Sleep(-1s);
  EXPECT_EQ(clock.Now(), TimeSpan(2));
  EXPECT_EQ(clock.SleepCount(), 2);
}

}  // namespace
