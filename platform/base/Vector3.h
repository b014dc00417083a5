/*
 * A 3D vector of floats with the usual products, interpolation and angle. The operators return new
 * values, and the compound assignments and Lerp are built from them. Angle and the equality test
 * work from squared lengths.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Vector2.h"

namespace platform {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a 2D vector gains its z of 0 only where the code asks for it.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }

  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. Order matters: x cross y, (1,
  // 0, 0) and (0, 1, 0), gives (0, 0, 1), and swapping them negates it.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // `t` is not clamped: from 0 to 10, 0.5 gives 5 and 1.5 gives 15.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Unsigned angle in degrees, 0 ... 180; 0 when either vector is (almost) zero.
  static float Angle(Vector3 from, Vector3 to) {
    const double denominator = std::sqrt(double(from.SqrMagnitude()) * double(to.SqrMagnitude()));
    // Avoids dividing by zero; two vectors of length 1e-8 have the product 1e-16 and count as
    // having no angle.
    if (denominator < 1e-15) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN. For (1,
    // 0, 0) and (0, 2, 0) it is 0 / 2, so 90 degrees.
    const double cosine = std::clamp(double(Dot(from, to)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 57.29577951308232);
  }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  constexpr Vector2 XY() const { return {x, y}; }

  // Approximate equality: vectors closer than 1e-5 count as equal.
  constexpr bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

}  // namespace platform
