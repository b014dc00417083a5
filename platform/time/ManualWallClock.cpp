/*
 * Replaces real sleeping with a stored time moved forward.
 */
#include "platform/time/ManualWallClock.h"

#include <algorithm>

namespace platform {

void ManualWallClock::Sleep(TimeSpan duration) {
  ++_sleepCount;
  _now += std::max(duration, TimeSpan(1));
}

}  // namespace platform
