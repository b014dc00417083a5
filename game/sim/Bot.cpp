/*
 * Maps a name to a new bot owned by the caller; the match is exact, and only the random bot uses
 * the seed.
 */
#include "game/sim/Bot.h"

#include "game/sim/IdleBot.h"
#include "game/sim/PerfectBot.h"
#include "game/sim/RandomBot.h"

namespace game {

std::unique_ptr<Bot> Bot::Create(std::string_view name, std::uint64_t seed) {
  if (name == "idle") return std::make_unique<IdleBot>();
  if (name == "random") return std::make_unique<RandomBot>(seed);
  if (name == "perfect") return std::make_unique<PerfectBot>();
  return nullptr;
}

}  // namespace game
