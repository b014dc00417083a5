#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The card that announces a newly unlocked item: the item large in a burst of stars, its
// localized name, and a button on to the result.
class ItemUnlockedScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
