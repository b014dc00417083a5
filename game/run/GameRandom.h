#pragma once

#include <cstdint>
#include <random>

#include "platform/core/SceneSystem.h"

namespace platform {
class Scene;
}

namespace game {

// The game's uniform random source for the sides of winds, their delays and the lift of each
// throw, one per scene. It is seedable, so that a simulation can replay a run exactly; until
// it is seeded it starts from a seed of the operating system's. The kinds of thrown objects come
// from common::CRandom instead.
//
//   game::GameRandom& random = game::GameRandom::Of(scene);
//   random.Seed(7);
//   const int side = random.Between(0, 1);
class GameRandom final : public platform::SceneSystem {
 public:
  explicit GameRandom(platform::Scene& scene);

  // The source of `scene`, made on first use.
  static GameRandom& Of(platform::Scene& scene);

  // Restarts the sequence: the same seed gives the same draws.
  void Seed(std::uint64_t seed) { _generator.seed(seed); }

  // A whole number in min ... max, both included; max below min throws ArgumentOutOfRangeException.
  int Between(int min, int max);
  // A number in min ... max, both included; max below min throws ArgumentOutOfRangeException.
  float Between(float min, float max);

 private:
  // The Mersenne Twister's output is fixed by the standard, so a seed replays the same draws
  // with any standard library; the mappings of Between are our own for the same reason.
  std::mt19937_64 _generator;
};

}  // namespace game
