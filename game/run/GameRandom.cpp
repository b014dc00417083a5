#include "game/run/GameRandom.h"

#include <random>

#include "platform/base/Exceptions.h"

namespace game {
namespace {

// The Mersenne Twister's output is fixed by the standard, so a seed replays the same draws
// with any standard library; the mappings below are our own for the same reason.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void GameRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

int GameRandom::Between(int min, int max) {
  if (max < min) throw platform::ArgumentOutOfRangeException("The upper bound is below the lower one.");
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  // Draws above the last whole multiple of the span are redrawn, so that no value is favoured.
  const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
  std::uint64_t draw = Generator()();
  while (draw >= limit) draw = Generator()();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float GameRandom::Between(float min, float max) {
  if (max < min) throw platform::ArgumentOutOfRangeException("The upper bound is below the lower one.");
  // 53 random bits give a fraction in 0 ... 1 with both ends reachable.
  const double fraction = static_cast<double>(Generator()() >> 11) / static_cast<double>((1ULL << 53) - 1);
  const float value = static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
  return value < min ? min : (value > max ? max : value);
}

}  // namespace game
