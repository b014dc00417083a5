#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The result card: the run's score large, the best score under it (the table's
// "%Result.Max%"), and the way back to the menu; for a new best score, a ribbon that says so
// and a burst of stars behind the score.
class ResultScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
