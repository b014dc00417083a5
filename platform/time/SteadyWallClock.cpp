/*
 * Reads the standard steady clock and blocks the thread for real.
 */
#include "platform/time/SteadyWallClock.h"

#include <thread>

namespace platform {

SteadyWallClock& SteadyWallClock::Shared() {
  // Built once, on the first call.
  static SteadyWallClock clock;
  return clock;
}

TimeSpan SteadyWallClock::Now() const {
  // The cast drops any fraction of a tick.
  return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyWallClock::Sleep(TimeSpan duration) {
  if (duration > TimeSpan::zero()) {
    std::this_thread::sleep_for(duration);
  } else {
    std::this_thread::yield();
  }
}

}  // namespace platform
