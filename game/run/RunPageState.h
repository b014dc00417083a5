#pragma once

#include <string_view>

#include "game/run/RunListener.h"
#include "platform/core/Component.h"

namespace game {

// Shows the page the game runs in (see platform::PageState) the score of the run being played
// or of the last one ("gpScore") and the best score on record ("gpBest"), each in the frame
// where it changes.
class RunPageState final : public platform::Component, public RunListener {
 public:
  static constexpr std::string_view Score = "gpScore";
  static constexpr std::string_view Best = "gpBest";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlay() override;
  void OnDodge(BallId kind, int score) override;
  void OnStop(int score, bool continued) override;
  void ShowBest();

  int _changedSubscription = 0;
};

}  // namespace game
