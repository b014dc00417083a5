/*
 * Reads the monotonic clock in 100 ns ticks and blocks the calling thread for a duration or until
 * a point on that clock.
 */
#include "platform/time/SteadyWallClock.h"

#include <time.h>

#include <cerrno>
#include <thread>

namespace platform {

SteadyWallClock& SteadyWallClock::Shared() {
  static SteadyWallClock clock;
  return clock;
}

TimeSpan SteadyWallClock::Now() const {
  return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyWallClock::Sleep(TimeSpan duration) {
  if (duration > TimeSpan::zero()) {
    std::this_thread::sleep_for(duration);
  } else {
    std::this_thread::yield();
  }
}

void SteadyWallClock::SleepUntil(TimeSpan deadline) {
  if (deadline <= Now()) {
    std::this_thread::yield();
    return;
  }
  // steady_clock reads CLOCK_MONOTONIC, the clock the deadline is given on.
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline).count();
  // The nanosecond field must stay below one second: 1.5 s becomes 1 and 500,000,000.
  const timespec due{static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
  // A signal can end the sleep early; the due time is absolute, so repeating the call adds no
  // delay.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
  }
}

}  // namespace platform
