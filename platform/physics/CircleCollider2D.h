#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `Radius` local units around the offset; the larger of the object's x and y
// scales sizes it.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const noexcept { return _radius; }
  void SetRadius(float radius);

  Bounds GetBounds() const override;
  bool OverlapPoint(Vector2 worldPoint) const override;
  ColliderShape Shape(Vector3 scale) const override;

 private:
  float WorldRadius() const;

  float _radius = 0.5f;
};

}  // namespace platform
