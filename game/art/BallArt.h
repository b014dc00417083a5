#pragma once

#include "platform/base/Image.h"

namespace game {

// The thrown balls that are painted, not glyphs: balls of radius 62 on 128 x 128 pixels with a
// darker rim.
class BallArt {
 public:
  // Coloured segments around a white middle.
  static platform::Image Beach();
  // Red above, white below, with a dark band and a button in the middle.
  static platform::Image RedWhite();
};

}  // namespace game
