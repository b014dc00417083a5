#pragma once

#include <cstdint>
#include <vector>

#include "game/kinds/BallId.h"

namespace gptest {

// The profile of save number `n` (from 1) of tests/tools/save_loop. Every field differs
// from the save before, and the list of items grows and shrinks, so that the stored text
// changes its length and a torn write cannot pass for a neighbouring save.
struct NumberedProfile {
  std::int64_t bestScore = 0;
  bool sound = true;
  std::vector<game::BallId> items;

  static NumberedProfile Of(std::int64_t n) {
    NumberedProfile profile;
    profile.bestScore = n * 7919;
    profile.sound = n % 2 == 0;
    for (std::int64_t i = 0; i < (n * 7) % 23; ++i) profile.items.push_back(static_cast<game::BallId>((n + i) % 20));
    return profile;
  }

  friend bool operator==(const NumberedProfile&, const NumberedProfile&) = default;
};

}  // namespace gptest
