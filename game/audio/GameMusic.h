#pragma once

#include <cstdint>

namespace game {

// The kinds of music the game plays.
enum class GameMusic : std::int32_t {
  Ingame = 0,
};

}  // namespace game
