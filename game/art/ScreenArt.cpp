#include "game/art/ScreenArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Clamp01;
using platform::Color;
using platform::Distance;
using platform::Painter;
using platform::RoundedBoxDistance;

// A heart as a square standing on its corner with a disc on each of its upper sides: the
// distance from (x, y) to it when each piece is made `inset` smaller (negative inside).
float HeartDistance(float x, float y, float inset) {
  constexpr float Side = 70, CenterX = 72, CenterY = 74.5f;
  const float root = std::sqrt(2.0f);
  const float u = std::abs((x - CenterX) + (y - CenterY)) / root - Side / 2;
  const float v = std::abs((y - CenterY) - (x - CenterX)) / root - Side / 2;
  const float square = std::hypot(std::max(u, 0.0f), std::max(v, 0.0f)) + std::min(std::max(u, v), 0.0f);
  const float lobe = Side / (2 * root);
  const float left = Distance(x, y, CenterX - lobe, CenterY - lobe) - Side / 2;
  const float right = Distance(x, y, CenterX + lobe, CenterY - lobe) - Side / 2;
  return std::min({square, left, right}) + inset;
}

// The soft shadow below a piece, `distance` outside the shadow's own edge: a dark blue of
// `alpha` that fades out over `reach` pixels.
Color SoftShadow(float distance, float alpha, float reach) {
  return Color(0.05f, 0.15f, 0.3f, alpha * std::pow(Clamp01(1 - distance / reach), 2.0f));
}

}  // namespace

// Large enough that a fill stretched over the screen keeps a sharp edge (the smoothing of a
// stretched sprite blurs half a source pixel at its rim).
platform::Image ScreenArt::Square() {
  return Painter::Paint(32, 32, [](float, float) { return Color::White(); });
}

platform::Image ScreenArt::Circle() {
  return Painter::Paint(
      128, 128, [](float x, float y) { return Distance(x, y, 64, 64) <= 62 ? Color::White() : Color::Clear(); });
}

// Its corners are the border that keeps its size.
platform::Image ScreenArt::RoundedRect() {
  constexpr int size = 96, radius = RoundedRectBorder;
  return Painter::Paint(size, size, [](float x, float y) {
    return RoundedBoxDistance(x, y, 0, 0, size, size, radius) <= -1 ? Color::White() : Color::Clear();
  });
}

platform::Image ScreenArt::Card() {
  return Painter::Paint(128, 128, [](float x, float y) {
    const float card = RoundedBoxDistance(x, y, 14, 10, 114, 110, 28);
    if (card <= 0) return Color::White();
    const float shadow = RoundedBoxDistance(x, y, 14, 15, 114, 115, 28);
    return SoftShadow(shadow, 0.22f, 12);
  });
}

platform::Image ScreenArt::Button() {
  return Painter::Paint(128, 128, [](float x, float y) {
    const float face = RoundedBoxDistance(x, y, 12, 12, 116, 110, 40);
    if (face <= 0) return y > 100 ? platform::Shaded(Color::White(), 0.84f) : Color::White();
    const float shadow = RoundedBoxDistance(x, y, 12, 16, 116, 116, 40);
    return SoftShadow(shadow, 0.25f, 10);
  });
}

platform::Image ScreenArt::RoundButton() {
  return Painter::Paint(128, 128, [](float x, float y) {
    if (Distance(x, y, 64, 62) <= 52) return Color::White();
    const float shadow = Distance(x, y, 64, 67) - 52;
    return SoftShadow(shadow, 0.25f, 10);
  });
}

platform::Image ScreenArt::Star() {
  const auto points = platform::StarPoints(32, 34, 30, 13);
  return Painter::Paint(64, 64, [&](float x, float y) {
    if (!platform::InsidePolygon(x, y, points)) return Color::Clear();
    const float light = 1 - Clamp01(Distance(x, y, 28, 28) / 30);
    return Color::Lerp(platform::Hex(0xFFB300), platform::Hex(0xFFF2A8), light);
  });
}

platform::Image ScreenArt::Glow() {
  return Painter::Paint(64, 64, [](float x, float y) {
    const float d = Distance(x, y, 32, 32) / 31;
    return Color(1, 1, 1, std::pow(Clamp01(1 - d), 2.0f));
  });
}

platform::Image ScreenArt::EmptyHeart() {
  constexpr float Outline = 9;
  return Painter::Paint(144, 136, [](float x, float y) {
    if (HeartDistance(x, y, 0) > 0) return Color::Clear();
    return HeartDistance(x, y, Outline) > 0 ? platform::Hex(0x23384D) : Color(1, 1, 1, 0.5f);
  });
}

}  // namespace game
