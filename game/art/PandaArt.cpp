/*
 * Paints the panda's body and a bead with one colour decision per point. In the body the nearest
 * parts are tested first, legs, then arms, then the trunk, so each hides what lies behind it.
 */
#include "game/art/PandaArt.h"

#include <algorithm>

#include "platform/base/Vector2.h"
#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Clamp01;
using platform::Color;
using platform::Distance;
using platform::Shaded;

constexpr Color Fur = platform::Hex(0xF7F7F4);
constexpr Color FurDark = platform::Hex(0x24252B);

}  // namespace

platform::Image PandaArt::Body() {
  return platform::Painter::Paint(256, 256, [](float x, float y) {
    // Legs in front, soles with pads.
    for (const float legX : {76.0f, 180.0f}) {
      // Stretching y by 1.3 flattens the circle: 42 wide to each side, about 32 high.
      if (Distance(x, (y - 218) * 1.3f + 218, legX, 218) <= 42) {
        if (Distance(x, (y - 226) * 1.2f + 226, legX, 226) < 17) return platform::Hex(0x55565E);
        // Lightens the leg upwards from y = 214: at y = 199 the factor is 1.15.
        return Shaded(FurDark, 1.0f + 0.3f * Clamp01((214 - y) / 30));
      }
    }
    // Arms held at the sides of the belly.
    for (const float side : {-1.0f, 1.0f}) {
      const platform::Vector2 shoulder{128 + side * 78, 96}, paw{128 + side * 52, 168};
      if (platform::SegmentDistance(x, y, shoulder, paw) <= 24) return Shaded(FurDark, 1.1f + 0.15f * (y < 120));
    }
    // Pear-shaped: wider towards the bottom.
    const float halfWidth = 80 + 16 * Clamp01((y - 90) / 100);
    // The half width grows from 80 at y = 90 to 96 at y = 190; x is rescaled so that one radius,
    // 86, serves every height.
    if (Distance((x - 128) * 86 / halfWidth + 128, (y - 146) * 0.96f + 146, 128, 146) > 86) return Color::Clear();
    // The black band over the shoulders.
    if (y < 80 + 0.0045f * (x - 128) * (x - 128)) return FurDark;
    const float light = 1 - Clamp01(Distance(x, y, 118, 128) / 110);
    return Shaded(Fur, 0.84f + 0.16f * light);
  });
}

platform::Image PandaArt::Bead() {
  return platform::Painter::Paint(64, 64, [](float x, float y) {
    const float d = Distance(x, y, 32, 32);
    if (d > 30) return Color::Clear();
    // The bead's far rim is about 44 from the highlight, so the cap at 1 keeps light from going
    // negative.
    const float light = 1 - std::min(1.0f, Distance(x, y, 22, 22) / 40);
    return Shaded({0.78f, 0.48f, 0.22f}, 0.55f + 0.55f * light);
  });
}

}  // namespace game
