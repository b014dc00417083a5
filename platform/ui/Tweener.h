#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

// The base of the toolkit's tweens: a value moving from `From` to `To` over a duration, eased
// by a curve, played forward (towards To) or in reverse (towards From). A tween runs while it
// is enabled and disables itself when it arrives; by default it runs in real time, untouched
// by the time scale. The derived tweens apply the value to their object.
class Tweener : public Component {
 public:
  float Duration() const noexcept { return _duration; }
  void SetDuration(float seconds) noexcept { _duration = seconds; }
  const AnimationCurve& Curve() const noexcept { return _curve; }
  void SetCurve(AnimationCurve curve) { _curve = std::move(curve); }
  bool IgnoreTimeScale() const noexcept { return _ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) noexcept { _ignoreTimeScale = ignore; }

  // Progress from From (0) to To (1), before easing.
  float Factor() const noexcept { return _factor; }
  bool PlaysForward() const noexcept { return _direction > 0; }

  // Runs from where the tween stands towards To (forward) or From (reverse).
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Jumps to the start of the current direction and applies it.
  void ResetToBeginning();
  // Applies the value at progress `factor` (0 ... 1).
  void Sample(float factor);
  // Moves the tween on by `seconds` (the UI does this every frame).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Gets the tween of type T on `object` (adding one if there is none) and restarts it
  // forward from factor 0 over `duration`; `setUp` sets From and To first. With a duration of
  // 0 or less the end value is applied at once and the tween stops.
  template <class T, class SetUp>
  static T& Begin(GameObject& object, float duration, SetUp setUp) {
    T* tween = object.GetComponent<T>();
    if (!tween) tween = &object.AddComponent<T>();
    setUp(*tween);
    tween->Restart(duration);
    return *tween;
  }

  virtual void Apply(float easedFactor) = 0;

 private:
  void Restart(float duration);

  float _duration = 1;
  AnimationCurve _curve = AnimationCurve::Linear();
  bool _ignoreTimeScale = true;
  float _factor = 0;
  float _direction = 1;
};

}  // namespace platform
