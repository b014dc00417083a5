/*
 * Adds an offset, weighted by the sine and the remaining amplitude, to the position saved in
 * Awake.
 */
#include "common/tweens/PositionSpring.h"

namespace common::tweens {

void PositionSpring::Awake() { _pos = GetTransform().LocalPosition(); }

void PositionSpring::Update() {
  const float amplitude = Decay();
  GetTransform().SetLocalPosition(_pos + (From + (To - From) * Sin()) * amplitude);
  SwitchOffWhenSpent();
}

// Also drops any offset left by an early disabling.
void PositionSpring::OnDisable() { GetTransform().SetLocalPosition(_pos); }

}  // namespace common::tweens
