#pragma once

#include "game/scene/ScreenKit.h"

namespace game {

// The main menu: the title and the play button with the best score (MenuPanels[0]), the swipe
// hint over the play field (MenuPanels[1], whose state gates the hint), and the row of round
// buttons: sound, rate, leaderboard, achievements (MenuPanels[2]).
class MenuScreen {
 public:
  static void Build(ScreenKit& kit);
};

}  // namespace game
