#pragma once

#include "game/sim/Bot.h"

namespace game {

// Never dodges: every object that reaches the panda is a hit.
class IdleBot final : public Bot {
 public:
  void Frame(const RunView&, platform::ScriptedInput&) override {}
};

}  // namespace game
