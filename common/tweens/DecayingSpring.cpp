/*
 * Keeps the amplitude that derived springs draw from Decay during their Update.
 */
#include "common/tweens/DecayingSpring.h"

#include <algorithm>

namespace common::tweens {

void DecayingSpring::OnEnable() {
  // The base call restarts the phase along with the amplitude.
  TweenBase::OnEnable();
  _amplitude = 1;
}

const platform::MessageTable& DecayingSpring::Messages() const {
  static const auto table =
      platform::MessageTable::Of<DecayingSpring>({{"Reset", &DecayingSpring::Reset}}, &TweenBase::Messages());
  return table;
}

float DecayingSpring::Decay() {
  // Clamped so a long frame cannot make the swing negative: 0.1 less 0.3 gives 0.
  _amplitude = std::max(0.0f, _amplitude - Dumping * Clock().DeltaTime());
  return _amplitude;
}

void DecayingSpring::SwitchOffWhenSpent() {
  if (_amplitude <= 0) SetEnabled(false);
}

}  // namespace common::tweens
