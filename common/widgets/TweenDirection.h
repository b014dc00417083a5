#pragma once

#include <cstdint>

namespace common {

// The edge of the screen that a TweenPanel hides behind.
enum class TweenDirection : std::int32_t {
  Left = 0,
  Right = 1,
  Up = 2,
  Down = 3,
};

}  // namespace common
