#pragma once

#include "platform/core/Component.h"

namespace game {

// Moves a cloud sideways at `Speed` world units a second of real time (the sky stays alive on
// the menu and in a pause); past one edge of the main camera's view it comes in at the other.
// In a scene that nothing draws it stays put.
class CloudDrift final : public platform::Component {
 public:
  float Speed = 0.3f;
  // The cloud's half width in world units, so that it leaves the view wholly before it wraps.
  float HalfWidth = 2;

  void Update() override;
};

}  // namespace game
