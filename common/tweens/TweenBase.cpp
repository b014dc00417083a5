#include "common/tweens/TweenBase.h"

#include <cmath>

#include "common/runtime/CRandom.h"

namespace common::tweens {

void TweenBase::OnEnable() {
  _time = Clock().Time();
  if (RandomPeriod) Period = static_cast<float>(CRandom::GetRandom(360));
  if (RandomSpeed) Speed *= static_cast<float>(CRandom::GetRandom(100)) / 100;
}

float TweenBase::Sin() const {
  constexpr float radiansPerDegree = 0.017453292f;
  // Shifts the sine from -1 ... 1 to 0 ... 1; with Period 90 the weight starts at 1, with 270 at
  // 0.
  return (std::sin(Period * radiansPerDegree + Speed * (Clock().Time() - _time)) + 1) * 0.5f;
}

platform::Quaternion TweenBase::About(Axis axis, float degrees) {
  switch (axis) {
    case Axis::X:
      return platform::Quaternion::Euler(degrees, 0, 0);
    case Axis::Y:
      return platform::Quaternion::Euler(0, degrees, 0);
    case Axis::Z:
      return platform::Quaternion::Euler(0, 0, degrees);
  }
  // Reached only by a value cast from outside the three axes.
  throw platform::ArgumentOutOfRangeException("axis");
}

}  // namespace common::tweens
