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
  // To the absolute time, so that what the thread did before it asked is not slept again.
  void SleepUntil(TimeSpan deadline) override;
};

}  // namespace platform
