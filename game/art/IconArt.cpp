/*
 * Paints the button icons by asking, for each point, whether it lies in the icon's shape. Each
 * icon supplies that test as a union of polygons, rounded boxes and thick strokes, and Icon turns
 * the answer into white or clear. Coordinates are pixels with y growing downwards.
 */
#include "game/art/IconArt.h"

#include <cmath>

#include "platform/base/Vector2.h"
#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Distance;
using platform::InsidePolygon;
using platform::RoundedBoxDistance;
using platform::SegmentDistance;
using platform::Vector2;

// An icon whose shape `inside` tells whether a point belongs to it: bool(float x, float y).
template <class Inside>
platform::Image Icon(const Inside& inside) {
  return platform::Painter::Paint(
      128, 128, [&](float x, float y) { return inside(x, y) ? platform::Color::White() : platform::Color::Clear(); });
}

bool Speaker(float x, float y) {
  // The cone's narrow end at the left overlaps the rounded box, so the two read as one body.
  static constexpr Vector2 cone[] = {{26, 48}, {46, 48}, {72, 24}, {72, 104}, {46, 80}, {26, 80}};
  return InsidePolygon(x, y, cone) || RoundedBoxDistance(x, y, 22, 46, 48, 82, 6) <= 0;
}

}  // namespace

platform::Image IconArt::Sound() {
  return Icon([](float x, float y) {
    if (Speaker(x, y)) return true;
    const float d = Distance(x, y, 70, 64);
    const bool right = x > 78;
    // Two sound waves, cut from rings about (70, 64) by a wedge opening to the right. The point
    // (94, 64) has d = 24 and is white; (100, 64) has d = 30 and falls in the gap.
    return right && ((d > 20 && d < 29) || (d > 38 && d < 47)) && std::abs(y - 64) < 0.8f * (x - 62);
  });
}

platform::Image IconArt::NoSound() {
  return Icon([](float x, float y) {
    // A distance of at most 6 makes each stroke 12 wide with round ends.
    return Speaker(x, y) || SegmentDistance(x, y, {84, 46}, {112, 82}) <= 6 ||
           SegmentDistance(x, y, {84, 82}, {112, 46}) <= 6;
  });
}

platform::Image IconArt::Pause() {
  return Icon([](float x, float y) {
    return RoundedBoxDistance(x, y, 34, 26, 56, 102, 7) <= 0 || RoundedBoxDistance(x, y, 72, 26, 94, 102, 7) <= 0;
  });
}

platform::Image IconArt::Play() {
  return Icon([](float x, float y) {
    static constexpr Vector2 triangle[] = {{40, 24}, {104, 64}, {40, 104}};
    return InsidePolygon(x, y, triangle);
  });
}

platform::Image IconArt::Star() {
  // Worked out once, outside the test that runs for every point.
  const auto points = platform::StarPoints(64, 68, 52, 22);
  return Icon([&](float x, float y) { return InsidePolygon(x, y, points); });
}

platform::Image IconArt::Podium() {
  return Icon([](float x, float y) {
    // The steps share the bottom 104; the smallest top, 34, makes the middle one the highest.
    return RoundedBoxDistance(x, y, 46, 34, 82, 104, 4) <= 0 || RoundedBoxDistance(x, y, 14, 58, 44, 104, 4) <= 0 ||
           RoundedBoxDistance(x, y, 84, 72, 114, 104, 4) <= 0;
  });
}

platform::Image IconArt::Medal() {
  return Icon([](float x, float y) {
    static constexpr Vector2 ribbonLeft[] = {{36, 14}, {56, 14}, {70, 56}, {54, 62}};
    static constexpr Vector2 ribbonRight[] = {{72, 14}, {92, 14}, {74, 62}, {58, 56}};
    const float d = Distance(x, y, 64, 82);
    // The disc has a clear ring between 21 and 25, but a ribbon fills it where they overlap, as at
    // (72, 60).
    return (d <= 32 && !(d > 21 && d < 25)) || InsidePolygon(x, y, ribbonLeft) || InsidePolygon(x, y, ribbonRight);
  });
}

platform::Image IconArt::Cross() {
  return Icon([](float x, float y) {
    return SegmentDistance(x, y, {36, 36}, {92, 92}) <= 10 || SegmentDistance(x, y, {36, 92}, {92, 36}) <= 10;
  });
}

}  // namespace game
