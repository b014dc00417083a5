#pragma once

#include "platform/time/TimeSpan.h"

namespace platform {

// Real time as the calling thread sees it: a monotonic reading and a blocking sleep. Code
// that waits on the calling thread takes one of these, so that tests can drive it.
class WallClock {
 public:
  virtual ~WallClock() = default;

  // Time since an arbitrary fixed start; never goes backwards.
  virtual TimeSpan Now() const = 0;
  // Blocks the calling thread for `duration`; zero or less only yields.
  virtual void Sleep(TimeSpan duration) = 0;
  // Blocks the calling thread until Now() reaches `deadline`; one already past only yields.
  virtual void SleepUntil(TimeSpan deadline) { Sleep(deadline - Now()); }
};

}  // namespace platform
