/*
 * Paints the mouse point by point. The tests run from the front layer to the back, and the first
 * shape that contains the point gives its colour, so their order is the drawing order: face, head,
 * ears, belly, body, feet, tail. Moving a test changes what hides what.
 */
#include "game/art/MouseArt.h"

#include <array>

#include "platform/base/Vector2.h"
#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Color;
using platform::Hex;
using platform::Shaded;
using platform::Vector2;

constexpr Color Fur = Hex(0x9AA4AF);
constexpr Color Belly = Hex(0xDCE1E6);
constexpr Color EarInside = Hex(0xF3A9BC);
constexpr Color Nose = Hex(0xE5668A);
constexpr Color Eye = Hex(0x1F2228);
constexpr Color Whisker = Hex(0x4A525C);
constexpr Color Bolt = Hex(0xFFD02E);
constexpr Color BoltRim = Hex(0xC78F00);

// The tail, a zigzag from the body's side up to the right.
constexpr std::array<Vector2, 7> BoltPoints{{{80, 110}, {110, 78}, {96, 75}, {125, 30}, {80, 70}, {95, 74}, {72, 98}}};

// Where (x, y) lies in the ellipse about (cx, cy): below 1 inside, 1 on its outline.
float InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  // Scales the ellipse to a unit circle, so the result is a fraction and not pixels: for the head,
  // 27 wide to each side, a point 13.5 right of the centre gives 0.5.
  return platform::Distance((x - cx) / rx, (y - cy) / ry, 0, 0);
}

// A fur part, darker towards its outline.
Color Shape(Color fur, float inside) { return Shaded(fur, inside > 0.88f ? 0.72f : 1.04f - 0.12f * inside); }

}  // namespace

platform::Image MouseArt::Electric() {
  return platform::Painter::Paint(128, 128, [](float x, float y) {
    // The face over the head.
    for (const float eyeX : {50.0f, 70.0f}) {
      // The highlight lies within the eye, so it must be tested first.
      if (platform::Distance(x, y, eyeX - 1.5f, 50.5f) < 1.8f) return Color::White();
      if (platform::Distance(x, y, eyeX, 52) < 4.8f) return Eye;
    }
    if (InEllipse(x, y, 60, 62, 5, 4) < 1) return Nose;
    for (const float side : {-1.0f, 1.0f}) {
      for (const float drop : {-4.0f, 5.0f}) {
        // Two whiskers on each side: side -1 with drop -4 runs from (53, 64) to (29, 60), past the
        // head's edge at x = 33.
        const Vector2 root{60 + side * 7, 64}, tip{60 + side * 31, 64 + drop};
        if (platform::SegmentDistance(x, y, root, tip) < 1.1f) return Whisker;
      }
    }
    if (const float head = InEllipse(x, y, 60, 56, 27, 25); head < 1) return Shape(Fur, head);
    for (const float earX : {35.0f, 85.0f}) {
      // Tested before the larger ear around it, which would otherwise cover it.
      if (InEllipse(x, y, earX, 30, 10, 10) < 1) return EarInside;
      if (const float ear = InEllipse(x, y, earX, 30, 17, 17); ear < 1) return Shape(Fur, ear);
    }
    if (InEllipse(x, y, 60, 100, 17, 16) < 1) return Belly;
    if (const float body = InEllipse(x, y, 60, 96, 29, 27); body < 1) return Shape(Fur, body);
    // The feet come after the body, so only their lower parts show.
    for (const float footX : {46.0f, 74.0f}) {
      if (const float foot = InEllipse(x, y, footX, 121, 10, 5.5f); foot < 1) return Shape(EarInside, foot);
    }
    if (platform::InsidePolygon(x, y, BoltPoints)) {
      // j trails i by one and starts at the last point, so the edge closing the outline gets its
      // rim too.
      for (std::size_t i = 0, j = BoltPoints.size() - 1; i < BoltPoints.size(); j = i++) {
        if (platform::SegmentDistance(x, y, BoltPoints[i], BoltPoints[j]) < 2.2f) return BoltRim;
      }
      return Bolt;
    }
    return Color::Clear();
  });
}

}  // namespace game
