#pragma once

#include <cstdint>

namespace common {

// When a button fires its action: on the press or on the release.
enum class EventType : std::int32_t {
  Down = 0,
  Up = 1,
};

}  // namespace common
