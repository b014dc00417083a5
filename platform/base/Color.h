/*
 * A small value type for colour arithmetic that also works in constant expressions. The operators
 * treat alpha like the other channels and nothing clamps, so White() + White() has 2 in all four.
 */
#pragma once

namespace platform {

// A colour of four float channels, each nominally 0 ... 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // `t` is not limited to 0 ... 1: from 0 to 1 with 1.5 gives 1.5.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) { return from + (to - from) * t; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
