#pragma once

#include "game/run/RunListener.h"
#include "platform/core/Component.h"

namespace game {

// Reports the run's analytics events: "Play" at every play, and "Score" with the score at
// every stop (a continued run that is lost again reports a second one); an abort reports
// nothing. Made after the screens, it hears a stop after them, so that the item the result
// flow unlocks is reported before the score.
class RunAnalytics final : public platform::Component, public RunListener {
 public:
  void Awake() override;

 private:
  void OnPlay() override;
  void OnStop(int score, bool continued) override;
};

}  // namespace game
