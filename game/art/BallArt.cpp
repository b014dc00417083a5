#include "game/art/BallArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Color;

constexpr float Pi = std::numbers::pi_v<float>;

// A ball of radius 62 on 128 x 128 pixels, coloured by `surface` inside, with a darker rim.
// `surface` gives the colour at an offset from the centre: Color(float dx, float dy, float distance).
template <class Surface>
platform::Image Ball(const Surface& surface) {
  return platform::Painter::Paint(128, 128, [&](float x, float y) {
    const float d = platform::Distance(x, y, 64, 64);
    if (d > 62) return Color::Clear();
    const Color c = surface(x - 64, y - 64, d);
    return d > 58 ? platform::Shaded(c, 0.75f) : c;
  });
}

}  // namespace

platform::Image BallArt::Segmented() {
  static constexpr Color segments[] = {{0.90f, 0.15f, 0.15f}, {1, 1, 1}, {0.15f, 0.45f, 0.90f}, {1, 1, 1},
                                       {1.0f, 0.85f, 0.10f},  {1, 1, 1}};
  return Ball([](float dx, float dy, float d) {
    if (d < 10) return Color::White();
    const float turn = (std::atan2(dy, dx) + Pi) / (2 * Pi);
    return segments[std::min(5, static_cast<int>(turn * 6))];
  });
}

platform::Image BallArt::RedWhite() {
  return Ball([](float, float dy, float d) {
    if (d < 11) return Color::White();
    if (d < 17 || std::abs(dy) < 5) return Color(0.1f, 0.1f, 0.1f);
    return dy < 0 ? Color(0.86f, 0.12f, 0.12f) : Color::White();
  });
}

}  // namespace game
