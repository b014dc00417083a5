#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/runtime/EnumMembers.h"

namespace game {

// The kinds of thrown objects, which are also the unlockable items; each has its row in
// ThrownKinds. The member name appears in template paths, object names and sprite names; the
// number is what the profile stores.
enum class BallId : std::int32_t {
  Banana = 0,
  Beach = 1,
  Boomerang = 2,
  Cactus = 3,
  Flowerpot = 4,
  Football = 5,
  Grenade = 6,
  Hammer = 7,
  Icecream = 8,
  LightBeer = 9,
  Pikachu = 10,
  Pokeball = 11,
  PremiumBeer = 12,
  Rugby = 13,
  Shoe = 14,
  Tennis = 15,
  ToiletPaper = 16,
  Tomato = 17,
  Lifebuoy = 18,
  Bread = 19,
};

// How many kinds there are: the members number 0 to KindCount - 1.
inline constexpr std::size_t KindCount = 20;

}  // namespace game

// The members' names are the names of the kinds' rows (ThrownKinds).
template <>
struct common::EnumMembers<game::BallId> {
  static const std::array<std::pair<std::string_view, game::BallId>, game::KindCount> Values;
};
