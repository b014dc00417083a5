#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle of `Size` local units around the offset, turning with its object.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const noexcept { return _size; }
  void SetSize(Vector2 size);

  Bounds GetBounds() const override;
  bool OverlapPoint(Vector2 worldPoint) const override;
  ColliderShape Shape(Vector3 scale) const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace platform
