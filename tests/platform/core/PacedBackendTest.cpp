#include "platform/core/PacedBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/time/ManualWallClock.h"

namespace {

using namespace std::chrono_literals;
using platform::TimeSpan;

// 1/60 s and 1/120 s in whole ticks.
constexpr TimeSpan Period60{166667};
constexpr TimeSpan Period120{83333};

// A window whose presents return at once: a frame takes only the drawing time the test gives
// it, on the test's clock.
class InstantWindow final : public platform::Backend {
 public:
  explicit InstantWindow(platform::ManualWallClock& clock) : _clock(clock) {}
  std::vector<TimeSpan> drawing;

  Events PollInput(platform::Input&) override { return {}; }
  double NextFrameSeconds() override { return 1.0 / 60; }
  void Present(platform::Scene&) override {
    if (_frame < drawing.size()) _clock.Advance(drawing[_frame]);
    ++_frame;
  }

 private:
  platform::ManualWallClock& _clock;
  std::size_t _frame = 0;
};

// The test's clock, on which every sleep wakes up `lateness` after it was due, as a real
// thread's does.
class LateWakingClock final : public platform::WallClock {
 public:
  explicit LateWakingClock(platform::ManualWallClock& clock) : _clock(clock) {}
  TimeSpan lateness{};

  TimeSpan Now() const override { return _clock.Now(); }
  void Sleep(TimeSpan duration) override { _clock.Sleep(duration + lateness); }

 private:
  platform::ManualWallClock& _clock;
};

struct PacedWorld {
  platform::ManualWallClock clock;
  LateWakingClock wakingClock{clock};
  InstantWindow window{clock};
  double rate = 60;
  platform::PacedBackend paced{window, [this] { return rate; }, wakingClock};
  platform::Scene scene;
  platform::GameLoop loop{scene, paced};

  // When each of the next `frames` frames ends, its wait included.
  std::vector<TimeSpan> FrameEnds(int frames) {
    std::vector<TimeSpan> ends;
    for (int i = 0; i < frames; ++i) {
      loop.RunFrame();
      ends.push_back(clock.Now());
    }
    return ends;
  }
};

TEST(PacedBackend, BringsEachFrameToThePeriodOfTheRate) {
  struct Case {
    const char* name;
    std::vector<TimeSpan> drawing;
    TimeSpan lateness;
    std::vector<TimeSpan> ends;
  };
  const TimeSpan P = Period60;
  const std::vector<Case> cases = {
      {"presents that come back at once", {}, {}, {0s, P, 2 * P, 3 * P}},
      {"the frame's own drawing is part of its period",
       {2ms, 4ms, 9ms, 16ms},
       {},
       {2ms, 2ms + P, 2ms + 2 * P, 2ms + 3 * P}},
      {"a frame of exactly the period waits for nothing", {0s, P, 0s}, {}, {0s, P, 2 * P}},
      // The next frame after a late one takes a whole period again: no catching up.
      {"a late frame stays late", {0s, 0s, 30ms, 0s, 0s}, {}, {0s, P, P + 30ms, 2 * P + 30ms, 3 * P + 30ms}},
      // The rate stays the period's: a late wake-up is not added to the next frame's wait.
      {"a sleep's late wake-up is not carried over", {}, 80us, {0s, P + 80us, 2 * P + 80us, 3 * P + 80us}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PacedWorld world;
    world.window.drawing = c.drawing;
    world.wakingClock.lateness = c.lateness;
    EXPECT_EQ(world.FrameEnds(static_cast<int>(c.ends.size())), c.ends);
  }
}

TEST(PacedBackend, FollowsAChangeOfRateAndCapsNothingAtZero) {
  PacedWorld world;
  EXPECT_EQ(world.FrameEnds(2).back(), Period60);
  world.rate = 120;
  EXPECT_EQ(world.FrameEnds(2).back(), Period60 + 2 * Period120);
  world.rate = 0;
  const int sleeps = world.clock.SleepCount();
  EXPECT_EQ(world.FrameEnds(3).back(), Period60 + 2 * Period120);
  EXPECT_EQ(world.clock.SleepCount(), sleeps);
}

}  // namespace
