#include "common/values/RotationHelper.h"

#include "platform/base/Vector3.h"

namespace common {

float RotationHelper::Angle(platform::Vector2 direction) {
  if (direction == platform::Vector2()) return 0;
  const float unsignedAngle = platform::Vector3::Angle(platform::Vector3::Up(), platform::Vector3(direction));
  const float side = direction.x >= 0 ? 1.0f : -1.0f;
  return -(unsignedAngle * side);
}

}  // namespace common
