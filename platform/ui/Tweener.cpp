/*
 * Steps a progress factor and hands its eased value to the derived Apply. Enabling a tween
 * registers it with the scene's UISystem, which advances it, and disabling takes it out again.
 */
#include "platform/ui/Tweener.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/UISystem.h"

namespace platform {

void Tweener::Play(bool forward) {
  _direction = forward ? 1.0f : -1.0f;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  _factor = PlaysForward() ? 0.0f : 1.0f;
  Sample(_factor);
}

void Tweener::Sample(float factor) { Apply(_curve.Evaluate(std::clamp(factor, 0.0f, 1.0f))); }

void Tweener::Advance(float seconds) {
  // With a duration of 2, 0.5 seconds move the factor by 0.25; a duration of 0 or less finishes in
  // one step.
  const float step = _duration > 0 ? seconds / _duration : 1.0f;
  _factor = std::clamp(_factor + step * _direction, 0.0f, 1.0f);
  Sample(_factor);
  const bool arrived = PlaysForward() ? _factor >= 1.0f : _factor <= 0.0f;
  if (arrived) SetEnabled(false);
}

void Tweener::Restart(float duration) {
  _duration = duration;
  _direction = 1;
  _factor = 0;
  if (duration <= 0) {
    _factor = 1;
    Sample(1);
    SetEnabled(false);
    return;
  }
  Sample(0);
  SetEnabled(true);
}

void Tweener::OnEnable() { GetScene().System<UISystem>().AddTween(*this); }

void Tweener::OnDisable() { GetScene().System<UISystem>().RemoveTween(*this); }

}  // namespace platform
