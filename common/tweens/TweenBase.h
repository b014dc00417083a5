#pragma once

#include "common/runtime/Script.h"
#include "common/tweens/Axis.h"
#include "platform/base/Quaternion.h"

namespace common::tweens {

// The base of the decorative tweens that make an object oscillate while they are enabled: a
// phase that starts at Period degrees at every enabling and moves at Speed radians per second
// of game time, so a pause freezes it.
class TweenBase : public Script {
 public:
  // Radians per second (Rotation: degrees per second).
  float Speed = 0;
  // Phase offset in degrees (Rotation: the start angle).
  float Period = 0;
  // Draw a whole-degree Period of 0 ... 359 at every enabling.
  bool RandomPeriod = false;
  // Scale Speed by a factor of 0.00 ... 0.99 at every enabling, compounding.
  bool RandomSpeed = false;

  void OnEnable() override;

 protected:
  TweenBase() = default;

  // This frame's weight, 0 ... 1 along a sine: 0.5 where the phase is 0.
  float Sin() const;
  // A rotation of `degrees` about `axis` and none about the other two.
  static platform::Quaternion About(Axis axis, float degrees);

 private:
  // Game time of the last enabling.
  float _time = 0;
};

}  // namespace common::tweens
