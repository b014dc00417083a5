#pragma once

#include "common/tweens/Axis.h"
#include "common/tweens/TweenBase.h"

namespace common::tweens {

// Turns the object steadily about one axis: Period + Speed x the game time, in degrees, with
// the other two angles at 0, whatever the object's rotation was.
class Rotation final : public TweenBase {
 public:
  common::tweens::Axis Axis = common::tweens::Axis::X;

  void Update() override;
};

}  // namespace common::tweens
