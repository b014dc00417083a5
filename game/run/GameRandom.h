#pragma once

#include <cstdint>

namespace game {

// The game's uniform random source for the sides of winds, their delays and the lift of each
// throw. It is seedable, so that a simulation can replay a run exactly; until it is seeded it
// starts from a seed of the operating system's. The kinds of thrown objects come from
// common::CRandom instead.
//
//   game::GameRandom::Seed(7);
//   const int side = game::GameRandom::Between(0, 1);
class GameRandom {
 public:
  // Restarts the sequence: the same seed gives the same draws.
  static void Seed(std::uint64_t seed);

  // A whole number in min ... max, both included; max below min throws ArgumentOutOfRangeException.
  static int Between(int min, int max);
  // A number in min ... max, both included; max below min throws ArgumentOutOfRangeException.
  static float Between(float min, float max);
};

}  // namespace game
