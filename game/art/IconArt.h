#pragma once

#include "platform/base/Image.h"

namespace game {

// The buttons' icons: white shapes on 128 x 128 pixels, tinted by the widget that shows them.
class IconArt {
 public:
  static platform::Image Sound();
  static platform::Image NoSound();
  static platform::Image Pause();
  static platform::Image Play();
  static platform::Image Star();
  static platform::Image Podium();
  static platform::Image Medal();
  static platform::Image Cross();
};

}  // namespace game
