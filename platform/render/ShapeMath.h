#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <span>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"

namespace platform {

// What painted pictures (Painter) are made of: colours, distances to outlines, insides.

// The colour 0xRRGGBB.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// `color` darker (`factor` below 1) or lighter, its alpha kept.
inline Color Shaded(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A plain square root: std::hypot guards against overflow that pictures this small never
// reach, at several times the cost, and distances are what shapes are made of.
inline float Distance(float x, float y, float cx, float cy) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

// Distance from (x, y) to the segment from a to b.
inline float SegmentDistance(float x, float y, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = Clamp01(((x - a.x) * ab.x + (y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y));
  return Distance(x, y, a.x + ab.x * t, a.y + ab.y * t);
}

// Distance from (x, y) to a rectangle from (left, top) to (right, bottom) with rounded
// corners of `radius`: 0 on and inside its outline's inner core, growing outside.
inline float RoundedBoxDistance(float x, float y, float left, float top, float right, float bottom, float radius) {
  const float cx = std::clamp(x, left + radius, right - radius);
  const float cy = std::clamp(y, top + radius, bottom - radius);
  return Distance(x, y, cx, cy) - radius;
}

// Whether (x, y) lies inside the polygon (even-odd rule).
inline bool InsidePolygon(float x, float y, std::span<const Vector2> points) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The ten corners of a five-pointed star around (cx, cy), its first point straight up.
inline std::array<Vector2, 10> StarPoints(float cx, float cy, float outer, float inner) {
  constexpr float Pi = std::numbers::pi_v<float>;
  std::array<Vector2, 10> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -Pi / 2 + i * Pi / 5;
    const float radius = i % 2 == 0 ? outer : inner;
    points[i] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
  }
  return points;
}

// An axis-aligned rectangle that holds a part of a shape: a point outside it is outside the
// part, which saves working out the part's exact outline there.
struct Box {
  float left = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::lowest();

  // Grows the box to hold `point` with `margin` around it.
  void Include(Vector2 point, float margin) {
    left = std::min(left, point.x - margin);
    top = std::min(top, point.y - margin);
    right = std::max(right, point.x + margin);
    bottom = std::max(bottom, point.y + margin);
  }
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Rounding inside a part's outline never reaches this far past its box.
constexpr float BoxMargin = 1;

}  // namespace platform
