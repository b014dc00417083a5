/*
 * Computes the box around a rectangle given in a transform's local space.
 */
#include "platform/core/Bounds.h"

#include "platform/core/Transform.h"

namespace platform {

Bounds Bounds::OfRectangle(const Transform& transform, Vector2 center, Vector2 size) {
  const Vector2 h = size * 0.5f;
  const Vector2 c = center;
  // All four corners are needed, since after a rotation different ones can be outermost.
  return Enclosing({transform.TransformPoint({c.x - h.x, c.y - h.y, 0}), transform.TransformPoint({c.x + h.x, c.y - h.y, 0}),
                    transform.TransformPoint({c.x - h.x, c.y + h.y, 0}), transform.TransformPoint({c.x + h.x, c.y + h.y, 0})});
}

}  // namespace platform
