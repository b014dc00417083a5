#pragma once

#include "game/scene/Look.h"
#include "platform/core/Component.h"

namespace game {

// Gently pulses its object's scale and the alpha of its widgets, in real time: a warning that
// asks to be seen without flashing.
class Pulse final : public platform::Component {
 public:
  float Period = Look::WarningPulse;
  float ScaleAmplitude = 0.06f;
  // Faint enough to be seen pulsing, never so faint that a text loses its contrast.
  float LowestAlpha = 0.9f;

  void OnEnable() override;
  void Update() override;

 private:
  float _time = 0;
};

}  // namespace game
