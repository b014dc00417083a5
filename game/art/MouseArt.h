#pragma once

#include "platform/base/Image.h"

namespace game {

// A mouse painted in code on 128 x 128 pixels.
class MouseArt {
 public:
  // A grey mouse sitting up, with big round ears and a tail that is a yellow lightning bolt.
  static platform::Image Electric();
};

}  // namespace game
