#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/base/Vector3.h"

namespace platform {

// An axis-aligned box in world space, given by its centre and its full size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Vector3 Extents() const { return size * 0.5f; }
  constexpr Vector3 Min() const { return center - Extents(); }
  constexpr Vector3 Max() const { return center + Extents(); }

  // Inside or on the surface, on all three axes.
  constexpr bool Contains(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
  }

  // The smallest box holding every point.
  static Bounds Enclosing(std::initializer_list<Vector3> points) {
    Vector3 low = *points.begin();
    Vector3 high = low;
    for (const Vector3 p : points) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return {(low + high) * 0.5f, high - low};
  }
};

}  // namespace platform
