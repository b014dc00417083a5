#pragma once

#include "platform/time/WallClock.h"

namespace platform {

// A wall clock that moves only when told to or when slept on, for tests: nothing really
// sleeps. Like a real thread's, a sleep never returns before the clock has moved, so a sleep
// of zero or less still advances one tick.
class ManualWallClock final : public WallClock {
 public:
  TimeSpan Now() const override { return _now; }
  void Sleep(TimeSpan duration) override;

  void Advance(TimeSpan duration) noexcept { _now += duration; }
  // How many times Sleep was called.
  int SleepCount() const noexcept { return _sleepCount; }

 private:
  TimeSpan _now{};
  int _sleepCount = 0;
};

}  // namespace platform
