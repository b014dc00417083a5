/*
 * Turns each Show and Hide into one call of Tween, which drops pending steps, sets the passing
 * state, and either jumps to the target or starts the slide. Whatever must happen afterwards is
 * queued through Later under the panel's Id, so the next accepted call can cancel it as a group.
 * _state decides whether a call is accepted at all.
 */
#include "common/widgets/TweenPanel.h"

#include "common/tasks/TaskScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIRoot.h"

namespace common {

void TweenPanel::Show() { Tween(true, DefaultTimeout, TweenDirection); }

void TweenPanel::Show(float timeout) { Tween(true, timeout, TweenDirection); }

void TweenPanel::Show(common::TweenDirection direction) { Tween(true, DefaultTimeout, direction); }

void TweenPanel::Hide() { Tween(false, DefaultTimeout, TweenDirection); }

void TweenPanel::Hide(float timeout) { Tween(false, timeout, TweenDirection); }

void TweenPanel::Hide(common::TweenDirection direction) { Tween(false, DefaultTimeout, direction); }

void TweenPanel::Hide(common::TweenDirection direction, float timeout) { Tween(false, timeout, direction); }

// Before this runs the state is Hidden, so a Hide is ignored.
void TweenPanel::Start() { _state = TweenPanelState::Opened; }

bool TweenPanel::AnyHolding(const platform::Transform& transform, bool (*matches)(TweenPanelState state)) {
  // A panel that does not match does not end the walk: an opened panel inside a screen that is
  // hiding still yields true when Hiding is asked for.
  for (const platform::Transform* at = &transform; at; at = at->Parent()) {
    if (const auto* panel = at->Owner().GetComponent<TweenPanel>(); panel && matches(panel->State())) return true;
  }
  return false;
}

void TweenPanel::Tween(bool open, float timeout, common::TweenDirection tweenDirection) {
  using enum TweenPanelState;
  // These checks come before Kill, since a repeated call must not cancel the task that completes
  // the slide under way; the state would stay at Opening or Hiding.
  if (open && (_state == Opened || _state == Opening)) return;
  if (!open && (_state == Hidden || _state == Hiding)) return;

  // Must precede every Later below, as the new tasks share the Id. Without it, a show begun 0.2 s
  // into a 0.4 s hide would be deactivated by the old task 0.2 s later.
  TaskScheduler::Of(GetScene()).Kill({Id});
  // Set before Later, which may run its step at once; the other order would overwrite the final
  // state.
  _state = open ? Opening : Hiding;
  // With no time-out this runs at once, so the state is final when the call returns.
  Later(timeout, [open](TweenPanel& panel) { panel._state = open ? Opened : Hidden; });

  if (open) {
    // Every show starts from the hidden point, also one that interrupts a slide-out.
    PlaceAt(GetHiddenPosition(tweenDirection));
    if (Transparency) SetAlpha(0);
  }
  const platform::Vector3 target = open ? platform::Vector3::Zero() : GetHiddenPosition(tweenDirection);
  if (!open && timeout > 0) {
    Later(timeout, [](TweenPanel& panel) { panel.Owner().SetActive(false); });
  } else {
    Owner().SetActive(true);
  }

  if (timeout <= 0) {
    PlaceAt(target);
    if (Transparency) SetAlpha(open ? 1.0f : 0.0f);
    return;
  }
  platform::TweenPosition::Begin(Owner(), timeout, target).SetCurve(AnimationCurve);
  if (Transparency) {
    // A show stays transparent for the first half and fades in over the second; a hide fades
    // out over the first half.
    const float fade = timeout * 0.5f;
    // For a time-out of 0.4 the fade lasts 0.2: a show waits 0.2 and is opaque at 0.4, a hide
    // starts now and is transparent at 0.2.
    Later(open ? fade : 0,
          [open, fade](TweenPanel& panel) { platform::TweenAlpha::Begin(panel.Owner(), fade, open ? 1.0f : 0.0f); });
  }
}

platform::Vector3 TweenPanel::GetHiddenPosition(common::TweenDirection tweenDirection) const {
  if (UseCustomTweenPosition) {
    // The direction plays no part here. A custom x of 300 at a local scale of 2 gives 600; z is
    // dropped.
    const platform::Vector3 scale = GetTransform().LocalScale();
    return {CustomTweenPosition.x * scale.x, CustomTweenPosition.y * scale.y, 0};
  }
  // A whole screen away: off screen whatever the window's shape, as long as the panel is no
  // larger than the screen.
  const platform::Vector2 screen = platform::UIRoot::ScreenSize();
  switch (tweenDirection) {
    case common::TweenDirection::Left:
      return {-screen.x, 0, 0};
    case common::TweenDirection::Right:
      return {screen.x, 0, 0};
    case common::TweenDirection::Up:
      return {0, screen.y, 0};
    case common::TweenDirection::Down:
      return {0, -screen.y, 0};
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throw platform::Exception("");
}

void TweenPanel::Later(float delay, std::function<void(TweenPanel&)> step) {
  // The task may outlive the panel, so it holds a Ref and looks the panel up when it runs, not a
  // bare this.
  const platform::Ref<TweenPanel> self(this);
  TaskScheduler::Of(GetScene())
      .CreateTask(
          [self, step = std::move(step)] {
            if (TweenPanel* panel = self.Get()) step(*panel);
          },
          Id, delay);
}

void TweenPanel::PlaceAt(platform::Vector3 position) {
  if (auto* tween = Get<platform::TweenPosition>()) tween->SetEnabled(false);
  GetTransform().SetLocalPosition(position);
}

void TweenPanel::SetAlpha(float alpha) {
  if (auto* tween = Get<platform::TweenAlpha>()) tween->SetEnabled(false);
  Require<platform::Panel>("panel").SetAlpha(alpha);
}

}  // namespace common
