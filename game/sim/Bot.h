#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/run/Panda.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInput.h"
#include "platform/time/GameClock.h"

namespace game {

// What a bot sees of a run in play: the clock, the panda and the objects in flight.
struct RunView {
  const platform::GameClock& clock;
  const Panda& panda;
  // The parent of the thrown objects.
  const platform::Transform& balls;
};

// A player of simulated runs. It plays through the keyboard, as a person at the arrow keys
// would: what it presses reaches the panda in the next frame.
//
//   std::unique_ptr<game::Bot> bot = game::Bot::Create("random", 7);
//   bot->Frame(view, backend.Script());   // before every frame of a run in play
class Bot {
 public:
  static constexpr std::array<std::string_view, 3> Names{"idle", "random", "perfect"};

  virtual ~Bot() = default;

  // A new run begins: what the bot remembers of the last one is forgotten.
  virtual void NewRun() {}
  // Looks at the run before a frame and queues the keys it presses in that frame.
  virtual void Frame(const RunView& view, platform::ScriptedInput& input) = 0;

  // The bot of one of `Names`, its own random choices drawn from `seed`; nullptr for another
  // name.
  static std::unique_ptr<Bot> Create(std::string_view name, std::uint64_t seed);
};

}  // namespace game
