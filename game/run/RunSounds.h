#pragma once

#include "game/run/RunListener.h"
#include "platform/core/Component.h"

namespace game {

// Voices the run's events with the audio player's effects: a swing at a dodge, a hit that the
// panda survives, its fall at the fatal hit. The fall of an abort, which is no event of the
// run, the panda voices itself.
class RunSounds final : public platform::Component, public RunListener {
 public:
  void Awake() override;

 private:
  void OnDodge(BallId kind, int score) override;
  void OnHit(BallId kind, int hearts) override;
  void OnFall(BallId kind) override;
};

}  // namespace game
