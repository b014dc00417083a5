#pragma once

#include "common/tweens/DecayingSpring.h"
#include "platform/base/Vector3.h"

namespace common::tweens {

// Breathes between From and To times the object's local scale at creation; only the swing
// shrinks with the amplitude, so a dying one settles at From times that scale, and the
// switch-off then puts the scale back. Disabling restores the scale at creation.
class ScaleSpring final : public DecayingSpring {
 public:
  platform::Vector3 From;
  platform::Vector3 To;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  platform::Vector3 _scale;
};

}  // namespace common::tweens
