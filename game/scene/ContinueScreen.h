#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The continue offer: watch a video to go on with the lost run, with no heart to spare (its
// ribbon says so), or go on to the result. Its buttons call UI's "ShowAds" and "SkipAds" by name.
class ContinueScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
