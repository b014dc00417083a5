/*
 * Gives the circle's bounds, point test and physics outline, sizing all three by the same rule so
 * that they agree.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {
namespace {

// Signs are dropped so that mirroring keeps the radius positive: scale (-3, 2) and radius 0.5 give
// 1.5.
float LargerScale(Vector3 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

float CircleCollider2D::WorldRadius() const { return _radius * LargerScale(GetTransform().LossyScale()); }

Bounds CircleCollider2D::GetBounds() const {
  const float diameter = 2 * WorldRadius();
  // The box takes the full diameter, not the radius, and needs no rotation, as a circle looks the
  // same at every angle.
  return {GetTransform().TransformPoint(Vector3(Offset())), {diameter, diameter, 0}};
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Vector2 center = GetTransform().TransformPoint(Vector3(Offset())).XY();
  const float radius = WorldRadius();
  // Comparing squares avoids a square root.
  return (worldPoint - center).SqrMagnitude() <= radius * radius;
}

ColliderShape CircleCollider2D::Shape(Vector3 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = {Offset().x * scale.x, Offset().y * scale.y};
  shape.radius = _radius * LargerScale(scale);
  return shape;
}

}  // namespace platform
