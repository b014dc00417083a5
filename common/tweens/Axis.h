#pragma once

#include <cstdint>

namespace common::tweens {

// The axis a rotating tween turns about.
enum class Axis : std::int32_t {
  X = 0,
  Y = 1,
  Z = 2,
};

}  // namespace common::tweens
