#pragma once

#include "common/tweens/TweenBase.h"
#include "platform/core/MessageTable.h"

namespace common::tweens {

// The base of the springs whose swing dies away: the amplitude starts at 1 at every enabling
// and loses Dumping per second of game time; the spring switches itself off in the frame in
// which it reaches 0. With Dumping 0 the swing never dies.
class DecayingSpring : public TweenBase {
 public:
  // Amplitude lost per second.
  float Dumping = 0;

  // Back to full amplitude ("Reset" by name).
  void Reset() noexcept { _amplitude = 1; }

  void OnEnable() override;
  const platform::MessageTable& Messages() const override;

 protected:
  DecayingSpring() = default;

  // Takes this frame's loss and returns the amplitude left, 0 ... 1.
  float Decay();
  // Switches the spring off once the amplitude is spent (after the frame's value is set).
  void SwitchOffWhenSpent();

 private:
  float _amplitude = 1;
};

}  // namespace common::tweens
