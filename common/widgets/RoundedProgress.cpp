/*
 * Draws the bar by scaling the fill and moving the end cap over the same stretch, so that the two
 * agree at every fill. Go hands both motions to tweens of equal duration, while Set and Reset
 * switch those tweens off and write the transforms themselves.
 */
#include "common/widgets/RoundedProgress.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"

namespace common {

void RoundedProgress::Awake() { Reset(); }

void RoundedProgress::Reset() {
  StopFilling();
  Progress->GetTransform().SetLocalScale({0, 1, 0});
  End->GetTransform().SetPosition(Begin->GetTransform().Position());
  Show(false);
}

void RoundedProgress::Go(float duration) {
  Show(true);
  // Begin receives only targets, so fill and cap go back to empty here; otherwise a second Go
  // would set out from a full bar.
  End->GetTransform().SetPosition(Begin->GetTransform().Position());
  Progress->GetTransform().SetLocalScale({0, 1, 0});
  const float start = Begin->GetTransform().LocalPosition().x;
  platform::TweenScale::Begin(Progress->Owner(), duration, {1, 1, 1});
  platform::TweenPosition::Begin(End->Owner(), duration, {-start, 0, 0});
}

void RoundedProgress::Set(float value) {
  const float fill = std::min(1.0f, value);
  StopFilling();
  Show(true);
  Progress->GetTransform().SetLocalScale({fill, 1, 0});
  // From the start (fill 0) to its mirror point (fill 1).
  const float start = Begin->GetTransform().LocalPosition().x;
  // With start -100, a fill of 0.25 gives -100 * 0.5 = -50, and a fill of 1 gives 100.
  End->GetTransform().SetLocalPosition({start * (1 - 2 * fill), 0, 0});
}

void RoundedProgress::StopFilling() {
  if (auto* tween = Progress->Owner().GetComponent<platform::TweenScale>()) tween->SetEnabled(false);
  if (auto* tween = End->Owner().GetComponent<platform::TweenPosition>()) tween->SetEnabled(false);
}

void RoundedProgress::Show(bool shown) {
  Begin->SetEnabled(shown);
  End->SetEnabled(shown);
  Progress->SetEnabled(shown);
}

}  // namespace common
