#pragma once

#include <vector>

#include "game/sound/MusicScore.h"

namespace game {

// The tunes of the in-game playlist.
class MusicScores {
 public:
  static const std::vector<MusicScore>& Ingame();
};

}  // namespace game
