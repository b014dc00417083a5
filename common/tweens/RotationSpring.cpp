/*
 * Adds the angle read once in Awake to each frame's swing.
 */
#include "common/tweens/RotationSpring.h"

namespace common::tweens {

void RotationSpring::Awake() {
  constexpr float twiceDegreesPerRadian = 114.59156f;
  // A z turn of 10 degrees has z 0.08716, giving about 9.99.
  _rotation = GetTransform().LocalRotation().z * twiceDegreesPerRadian;
}

void RotationSpring::Update() { GetTransform().SetLocalRotation(About(Axis, _rotation + From + (To - From) * Sin())); }

}  // namespace common::tweens
