/*
 * Computes the world-space bounds of a box by transforming its corners and enclosing the results.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace platform {

Bounds BoxCollider::GetBounds() const {
  const Transform& t = GetTransform();
  const Vector3 h = _size * 0.5f;
  const Vector3 c = _center;
  // All eight corners are needed, as rotation can make any of them the outermost. A size of (2, 4,
  // 6) gives offsets of 1, 2 and 3 from the centre.
  return Bounds::Enclosing({
      t.TransformPoint(c + Vector3(-h.x, -h.y, -h.z)),
      t.TransformPoint(c + Vector3(h.x, -h.y, -h.z)),
      t.TransformPoint(c + Vector3(-h.x, h.y, -h.z)),
      t.TransformPoint(c + Vector3(h.x, h.y, -h.z)),
      t.TransformPoint(c + Vector3(-h.x, -h.y, h.z)),
      t.TransformPoint(c + Vector3(h.x, -h.y, h.z)),
      t.TransformPoint(c + Vector3(-h.x, h.y, h.z)),
      t.TransformPoint(c + Vector3(h.x, h.y, h.z)),
  });
}

}  // namespace platform
