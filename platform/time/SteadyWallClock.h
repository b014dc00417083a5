#pragma once

#include "platform/time/WallClock.h"

namespace platform {

// The machine's monotonic clock and the thread's real sleep.
class SteadyWallClock final : public WallClock {
 public:
  // The one instance everything shares by default.
  static SteadyWallClock& Shared();

  TimeSpan Now() const override;
  void Sleep(TimeSpan duration) override;
  // Sleeps to the absolute time on the monotonic clock, so that nothing between the reading of
  // the deadline and the call is added to the wait.
  void SleepUntil(TimeSpan deadline) override;
};

}  // namespace platform
