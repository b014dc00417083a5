/*
 * Multiplies the scale saved in Awake by a factor between From and To.
 */
#include "common/tweens/ScaleSpring.h"

namespace common::tweens {

void ScaleSpring::Awake() { _scale = GetTransform().LocalScale(); }

void ScaleSpring::Update() {
  const float amplitude = Decay();
  const platform::Vector3 factor = From + (To - From) * (Sin() * amplitude);
  GetTransform().SetLocalScale(platform::Vector3::Scale(factor, _scale));
  // Comes last because switching off restores the saved scale, which a later write would replace.
  SwitchOffWhenSpent();
}

void ScaleSpring::OnDisable() { GetTransform().SetLocalScale(_scale); }

}  // namespace common::tweens
