/*
 * Works out each frame whether the veil should show, and calls SetActive only on a change; without
 * Run it stays hidden.
 */
#include "game/scene/PauseVeil.h"

#include "platform/time/GameClock.h"

namespace game {

void PauseVeil::Update() {
  if (!Veil) return;
  const bool paused = Clock().TimeScale() <= 0 && Run && Run->State() == common::TweenPanelState::Opened;
  if (Veil->ActiveSelf() != paused) Veil->SetActive(paused);
}

}  // namespace game
