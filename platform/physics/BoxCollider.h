#pragma once

#include "platform/base/Bounds.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace platform {

// A box in the object's space that only reports its world-space bounds (for pointer tests
// in three dimensions); it takes no part in the 2D physics.
class BoxCollider final : public Component {
 public:
  Vector3 Center() const noexcept { return _center; }
  void SetCenter(Vector3 center) noexcept { _center = center; }
  Vector3 Size() const noexcept { return _size; }
  void SetSize(Vector3 size) noexcept { _size = size; }

  // The smallest world-space box around the transformed box.
  Bounds GetBounds() const;

 private:
  Vector3 _center;
  Vector3 _size = Vector3::One();
};

}  // namespace platform
