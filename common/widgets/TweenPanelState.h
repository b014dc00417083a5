#pragma once

#include <cstdint>

namespace common {

// Where a TweenPanel stands: off screen (inactive after a timed hide), sliding out, at its
// laid-out place, sliding in.
enum class TweenPanelState : std::int32_t {
  Hidden = 0,
  Hiding = 1,
  Opened = 2,
  Opening = 3,
};

}  // namespace common
