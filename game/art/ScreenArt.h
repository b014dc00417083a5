#pragma once

#include "platform/base/Image.h"

namespace game {

// The screens' painted pieces: plain white shapes, tinted where they are shown, panels and
// buttons with soft shadows, and the item card's star burst.
class ScreenArt {
 public:
  // The pixels at the edges of the sliced pieces that keep their size when stretched.
  static constexpr int RoundedRectBorder = 32;
  static constexpr int CardBorder = 48;
  static constexpr int ButtonBorder = 48;

  // Plain white, for fills, bars and veils.
  static platform::Image Square();
  // A white disc.
  static platform::Image Circle();
  // A white rounded rectangle.
  static platform::Image RoundedRect();
  // A white panel with rounded corners and a soft shadow below it.
  static platform::Image Card();
  // A white pill with a darker lip at its bottom and a soft shadow.
  static platform::Image Button();
  // A white disc with a soft shadow.
  static platform::Image RoundButton();
  // A golden five-pointed star.
  static platform::Image Star();
  // A soft white disc, bright in the middle and fading to nothing at its rim.
  static platform::Image Glow();
  // An empty heart: a dark outline around a pale, half-transparent inside, which reads over
  // leaves, clouds and sky alike; as large as the heart glyph with its rim.
  static platform::Image EmptyHeart();
};

}  // namespace game
