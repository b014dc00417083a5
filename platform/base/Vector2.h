/*
 * A 2D vector of floats, passed and returned by value; its operators work on each component and
 * build new vectors.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Needs no square root, so compare it with a squared limit, as operator== does: 1e-10 for a
  // distance of 1e-5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }

  // Approximate equality: vectors closer than 1e-5 count as equal.
  constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

}  // namespace platform
