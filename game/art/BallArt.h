#pragma once

#include "platform/base/Image.h"

namespace game {

// Balls painted in code, for the thrown kinds that no glyph shows: balls of radius 62 on
// 128 x 128 pixels with a darker rim.
class BallArt {
 public:
  // Coloured segments around a white middle.
  static platform::Image Segmented();
  // Red above, white below, with a dark band and a button in the middle.
  static platform::Image RedWhite();
};

}  // namespace game
