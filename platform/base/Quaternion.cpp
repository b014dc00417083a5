#include "platform/base/Quaternion.h"

#include <cmath>

namespace platform {
namespace {

constexpr double DegToRad = 3.14159265358979323846 / 180.0;
constexpr double RadToDeg = 180.0 / 3.14159265358979323846;

float NormalizeDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return static_cast<float>(d);
}

// A positive zero: the angle of an axis that a 2D turn leaves alone.
bool IsPlusZero(float degrees) { return degrees == 0 && !std::signbit(degrees); }

// asin and atan2 at exactly zero, where the result is that zero itself, sign and all: the
// shortcuts spare the zero angles of a turn about one axis their calls.
double Asin(double value) { return value == 0 ? value : std::asin(value); }
double Atan2(double y, double x) { return y == 0 && x > 0 ? y : std::atan2(y, x); }

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float length = axis.Magnitude();
  if (length < 1e-9f) return Identity();
  const Vector3 unit = axis / length;
  const double half = degrees * DegToRad * 0.5;
  const auto s = static_cast<float>(std::sin(half));
  return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // z first, then x, then y: q = qy * qx * qz. A turn about z alone (every 2D turn) skips the
  // two identities, which AngleAxis gives exactly for +0; one product with the identity stays,
  // as it gives the result's zeros the signs that the whole product gives them.
  if (IsPlusZero(xDegrees) && IsPlusZero(yDegrees)) return Identity() * AngleAxis(zDegrees, {0, 0, 1});
  return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() above for the z-x-y order.
  const double sinX = 2.0 * (double(w) * x - double(y) * z);
  double ex, ey, ez;
  if (std::abs(sinX) >= 0.999999) {
    ex = std::copysign(90.0, sinX);
    ey = Atan2(2.0 * (double(w) * y - double(x) * z), 1.0 - 2.0 * (double(y) * y + double(z) * z)) * RadToDeg;
    ez = 0;
  } else {
    ex = Asin(sinX) * RadToDeg;
    ey = Atan2(2.0 * (double(w) * y + double(x) * z), 1.0 - 2.0 * (double(x) * x + double(y) * y)) * RadToDeg;
    ez = Atan2(2.0 * (double(w) * z + double(x) * y), 1.0 - 2.0 * (double(x) * x + double(z) * z)) * RadToDeg;
  }
  return {NormalizeDegrees(ex), NormalizeDegrees(ey), NormalizeDegrees(ez)};
}

Quaternion Quaternion::Inverse() const {
  const float n = x * x + y * y + z * z + w * w;
  if (n < 1e-12f) return Identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
  const float dot = x * o.x + y * o.y + z * o.z + w * o.w;
  return std::abs(dot) > 1.0f - 1e-6f;
}

}  // namespace platform
