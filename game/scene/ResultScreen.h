#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The result card: the run's score large, "MAX: {0}" under it, and the way back to the menu.
class ResultScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
