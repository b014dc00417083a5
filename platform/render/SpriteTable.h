#pragma once

#include <span>
#include <string_view>

namespace platform {

// What the atlas draws for a sprite that is not a glyph.
enum class SpriteShape {
  Glyph,         // emoji glyphs, below
  Square,        // plain white, for fills, bars and veils
  Circle,        // white disc
  RoundedRect,   // white rounded rectangle; its corners keep their size when stretched
  Streak,        // a soft white line, bright in the middle (wind)
  Bead,          // a shaded wooden bead
  Branch,        // the panda's perch: a long limb with two tufts of leaves
  Bough,         // a leafy bough growing from the left edge (the corners of the view)
  Limb,          // a plain stretch of the perch's limb, to lengthen it
  BeachBall,     // a ball of coloured segments
  RedWhiteBall,  // a ball red above, white below, with a band and a button
  Cloud,         // a soft white cloud
  Leaf,          // one green leaf (blown by the wind)
  Star,          // a golden five-pointed star
  Glow,          // a soft white disc fading out to its rim
  PandaBody,     // the panda from the neck down, sitting
  Card,          // a white panel with rounded corners and a soft shadow, sliced
  Button,        // a white pill with a darker lip and a soft shadow, sliced
  RoundButton,   // a white disc with a soft shadow
  IconSound,     // white icons, tinted where they are shown
  IconNoSound,
  IconPause,
  IconPlay,
  IconStar,
  IconPodium,
  IconMedal,
  IconCross,
};

// One sprite of the atlas: a glyph of the emoji font (with an optional smaller glyph laid
// over it, at `overlayX`, `overlayY` in fractions of the sprite from its top-left corner,
// `overlayScale` of its size), or a drawn shape.
struct SpriteArt {
  std::string_view name;
  SpriteShape shape = SpriteShape::Glyph;
  std::string_view glyph;
  std::string_view overlay;
  float overlayX = 0;
  float overlayY = 0;
  float overlayScale = 0.5f;
};

// The names of the game's art and what each one is drawn from.
class SpriteTable {
 public:
  static std::span<const SpriteArt> Entries();
};

}  // namespace platform
