#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/runtime/EnumMembers.h"

namespace game {

// The kinds of thrown objects, which are also the unlockable items. The member name appears
// in template paths, object names and sprite names; the number is what the profile stores.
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

}  // namespace game

template <>
struct common::EnumMembers<game::BallId> {
  using B = game::BallId;
  static constexpr std::array Values{
      std::pair{std::string_view("Banana"), B::Banana},
      std::pair{std::string_view("Beach"), B::Beach},
      std::pair{std::string_view("Boomerang"), B::Boomerang},
      std::pair{std::string_view("Cactus"), B::Cactus},
      std::pair{std::string_view("Flowerpot"), B::Flowerpot},
      std::pair{std::string_view("Football"), B::Football},
      std::pair{std::string_view("Grenade"), B::Grenade},
      std::pair{std::string_view("Hammer"), B::Hammer},
      std::pair{std::string_view("Icecream"), B::Icecream},
      std::pair{std::string_view("LightBeer"), B::LightBeer},
      std::pair{std::string_view("Pikachu"), B::Pikachu},
      std::pair{std::string_view("Pokeball"), B::Pokeball},
      std::pair{std::string_view("PremiumBeer"), B::PremiumBeer},
      std::pair{std::string_view("Rugby"), B::Rugby},
      std::pair{std::string_view("Shoe"), B::Shoe},
      std::pair{std::string_view("Tennis"), B::Tennis},
      std::pair{std::string_view("ToiletPaper"), B::ToiletPaper},
      std::pair{std::string_view("Tomato"), B::Tomato},
      std::pair{std::string_view("Lifebuoy"), B::Lifebuoy},
      std::pair{std::string_view("Bread"), B::Bread},
  };
};
