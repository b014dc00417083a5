#pragma once

#include "common/tweens/DecayingSpring.h"
#include "platform/base/Vector3.h"

namespace common::tweens {

// Bobs the object between two offsets from its local position at creation; the whole offset
// shrinks with the amplitude, so a dying swing settles there. Disabling puts it back there.
class PositionSpring final : public DecayingSpring {
 public:
  platform::Vector3 From;
  platform::Vector3 To;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  platform::Vector3 _pos;
};

}  // namespace common::tweens
