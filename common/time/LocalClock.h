#pragma once

#include <functional>

#include "platform/time/DateTime.h"

namespace common {

// The local date and time that the tools stamp their files with: the system's, or the one a
// test sets.
//
//   LocalClock::Set([] { return platform::DateTime::FromParts(2026, 12, 18, 9, 5, 7); });
//   ...
//   LocalClock::Set(nullptr);  // the system's clock again
class LocalClock {
 public:
  static platform::DateTime Now();
  static void Set(std::function<platform::DateTime()> now);
};

}  // namespace common
