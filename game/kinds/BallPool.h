#pragma once

#include <array>

#include "game/kinds/BallId.h"

namespace game {

// The kinds of the run's pool in the order they join it, one entry every five throws; a kind
// listed twice gains weight. Kinds that are not listed come only as follow-ups.
inline constexpr std::array<BallId, 20> BallPoolTable{
    BallId::Beach,    BallId::Tennis,      BallId::Tomato,   BallId::Boomerang, BallId::Rugby,
    BallId::Football, BallId::Banana,      BallId::Lifebuoy, BallId::Boomerang, BallId::ToiletPaper,
    BallId::Cactus,   BallId::LightBeer,   BallId::Bread,    BallId::Icecream,  BallId::Football,
    BallId::Hammer,   BallId::PremiumBeer, BallId::Pokeball, BallId::Grenade,   BallId::Cactus,
};

}  // namespace game
