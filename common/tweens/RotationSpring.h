#pragma once

#include "common/tweens/Axis.h"
#include "common/tweens/TweenBase.h"

namespace common::tweens {

// Rocks the object about one axis between From and To degrees, offset by the object's angle
// at creation (taken as twice the rotation's z component in degrees, close to the z angle for
// small turns). The other two angles are held at 0; disabling leaves the last rotation.
class RotationSpring final : public TweenBase {
 public:
  common::tweens::Axis Axis = common::tweens::Axis::X;
  float From = 0;
  float To = 0;

  void Awake() override;
  void Update() override;

 private:
  float _rotation = 0;
};

}  // namespace common::tweens
