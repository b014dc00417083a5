/*
 * Both Between overloads return their lower bound, and the seed is ignored.
 */
#include "game/GameRandom.h"

namespace game {

void GameRandom::Seed(std::uint64_t) {}
int GameRandom::Between(int min, int) { return min; }
float GameRandom::Between(float min, float) { return min; }

}  // namespace game
