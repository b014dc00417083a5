#pragma once

#include "platform/base/Vector2.h"

namespace common {

class RotationHelper {
 public:
  // The counter-clockwise rotation in degrees, -180 ... 180, that turns "up" (0, 1) into
  // `direction`: right gives -90, left 90, down -180. A zero direction gives 0.
  static float Angle(platform::Vector2 direction);
};

}  // namespace common
