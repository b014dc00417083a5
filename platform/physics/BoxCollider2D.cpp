/*
 * Answers bounds and point queries from the current transform, and describes the rectangle to the
 * physics world with the scale already applied.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

void BoxCollider2D::SetSize(Vector2 size) {
  _size = size;
  ShapeChanged();
}

Bounds BoxCollider2D::GetBounds() const { return GetTransform().RectangleBounds(Offset(), _size); }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Transform& transform = GetTransform();
  // Testing in local space lets an upright rectangle stand for a turned one; points on the edge
  // count as inside.
  const Vector3 local = transform.InverseTransformPoint({worldPoint.x, worldPoint.y, transform.Position().z});
  const Vector2 half = _size * 0.5f;
  return std::abs(local.x - Offset().x) <= half.x && std::abs(local.y - Offset().y) <= half.y;
}

ColliderShape BoxCollider2D::Shape(Vector3 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = {Offset().x * scale.x, Offset().y * scale.y};
  // A mirroring scale must not give a negative extent: size 3 at scale -2 has half size 3.
  shape.halfSize = {std::abs(_size.x * scale.x) * 0.5f, std::abs(_size.y * scale.y) * 0.5f};
  return shape;
}

}  // namespace platform
