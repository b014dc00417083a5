#include "game/run/GameRandom.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"

namespace game {

GameRandom::GameRandom(platform::Scene&) : _generator(std::random_device{}()) {}

GameRandom& GameRandom::Of(platform::Scene& scene) { return scene.System<GameRandom>(); }

int GameRandom::Between(int min, int max) {
  if (max < min) throw platform::ArgumentOutOfRangeException("The upper bound is below the lower one.");
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  // Draws above the last whole multiple of the span are redrawn, so that no value is favoured.
  const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
  std::uint64_t draw = _generator();
  while (draw >= limit) draw = _generator();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float GameRandom::Between(float min, float max) {
  if (max < min) throw platform::ArgumentOutOfRangeException("The upper bound is below the lower one.");
  // 53 random bits give a fraction in 0 ... 1 with both ends reachable.
  const double fraction = static_cast<double>(_generator() >> 11) / static_cast<double>((1ULL << 53) - 1);
  const float value = static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
  return value < min ? min : (value > max ? max : value);
}

}  // namespace game
