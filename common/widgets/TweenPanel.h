#pragma once

#include <functional>

#include "common/runtime/Script.h"
#include "common/widgets/TweenDirection.h"
#include "common/widgets/TweenPanelState.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/base/Vector3.h"
#include "platform/core/Transform.h"

namespace common {

// Slides a screen panel on and off the screen. Showing places the panel at its hidden point,
// beyond one edge of the screen (or at a custom point), activates it and slides it to its
// parent's origin; hiding slides it back out and then deactivates it. With Transparency the
// panel's alpha (its platform::Panel, which it must carry) fades in over the second half of a
// show and out over the first half of a hide.
//
// The slide and the fade run in real time, while the end of a slide (the final state, the
// deactivation) and the start of a fade-in wait in game time as TaskScheduler tasks under the
// panel's Id: during a pause a panel slides fully but keeps its Opening or Hiding state. Every
// show or hide first cancels what the previous one still had pending. A show while the panel
// is shown or sliding in, and a hide while it is hidden or sliding out, do nothing.
class TweenPanel : public Script {
 public:
  // The edge used by the operations that take no direction.
  common::TweenDirection TweenDirection = common::TweenDirection::Left;
  // Hide at CustomTweenPosition (x and y, times the panel's local scale) instead.
  bool UseCustomTweenPosition = false;
  platform::Vector3 CustomTweenPosition;
  // Slide duration of the operations that take no time-out, in seconds.
  float DefaultTimeout = 0.4f;
  // The easing of the slide.
  platform::AnimationCurve AnimationCurve = platform::AnimationCurve::Linear();
  bool Transparency = false;

  // Hidden until the component starts, then Opened.
  TweenPanelState State() const noexcept { return _state; }

  // Whether a TweenPanel on `transform`'s object or on one above it is in a state that
  // `matches` (a button whose screen slides away, say).
  static bool AnyHolding(const platform::Transform& transform, bool (*matches)(TweenPanelState state));

  // A time-out of 0 or less shows or hides at once; an instant hide leaves the object active.
  void Show();
  void Show(float timeout);
  void Show(common::TweenDirection direction);
  void Hide();
  void Hide(float timeout);
  void Hide(common::TweenDirection direction);
  void Hide(common::TweenDirection direction, float timeout);

  void Start() override;

 private:
  void Tween(bool open, float timeout, common::TweenDirection tweenDirection);
  // The hidden local position; throws platform::Exception for a direction outside the four.
  platform::Vector3 GetHiddenPosition(common::TweenDirection tweenDirection) const;
  // A task under this panel's id that does nothing once the panel is destroyed.
  void Later(float delay, std::function<void(TweenPanel&)> step);
  // Set at once, stopping a running tween that would still move them.
  void PlaceAt(platform::Vector3 position);
  void SetAlpha(float alpha);

  TweenPanelState _state = TweenPanelState::Hidden;
};

}  // namespace common
