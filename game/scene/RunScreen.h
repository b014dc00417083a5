#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The panels of a run: the score at the top, the hearts at the top left, pause and abort at
// the top right, the no-heart warning under the score (IngamePanels[0]); and the veil that
// dims the run while it is paused, with its large resume button.
class RunScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
