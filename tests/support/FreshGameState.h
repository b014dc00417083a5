#pragma once

#include <memory>

#include "common/tasks/TaskScheduler.h"
#include "game/profile/Profile.h"
#include "game/run/GameRandom.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"

namespace gptest {

// While it lives, what the game's scene finds in the process is fresh: no task left from an
// earlier scene, GameRandom seeded with 1, and the preferences in memory with a new profile.
struct FreshGameState {
  FreshGameState() {
    common::TaskScheduler::Kill();
    game::GameRandom::Seed(1);
    platform::Prefs::Install(std::make_unique<platform::MemoryPreferences>());
    game::Profile::Load();
  }
  ~FreshGameState() { platform::Prefs::Install(nullptr); }
  FreshGameState(const FreshGameState&) = delete;
  FreshGameState& operator=(const FreshGameState&) = delete;
};

}  // namespace gptest
