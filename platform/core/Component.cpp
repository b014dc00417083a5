/*
 * Answers a component's queries through its owner and scene, and turns changes of its
 * enabled-and-active state into OnEnable and OnDisable calls. The accessors dereference the owner,
 * so it must be set first. Routines are kept by the scene under this component's handle.
 */
#include "platform/core/Component.h"

#include "platform/base/Guard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

Transform& Component::GetTransform() const noexcept { return _owner->GetTransform(); }
Scene& Component::GetScene() const noexcept { return _owner->GetScene(); }
Context& Component::GetContext() const noexcept { return GetScene().GetContext(); }
const GameClock& Component::Clock() const noexcept { return GetScene().Clock(); }
GameClock& Component::MutableClock() const noexcept { return GetScene().Clock(); }
const Input& Component::GetInput() const noexcept { return GetScene().GetInput(); }
const std::string& Component::Name() const noexcept { return _owner->Name(); }

bool Component::IsActiveAndEnabled() const noexcept { return _enabled && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshEnabledState();
}

void Component::RefreshEnabledState() {
  if (!_awoken || _destroyPending) return;
  const bool shouldBeEnabled = IsActiveAndEnabled();
  if (shouldBeEnabled == _enableDelivered) return;
  // Recorded before the callback, so a nested change compares with the new state:
  // SetEnabled(false) inside OnEnable delivers OnDisable at once.
  _enableDelivered = shouldBeEnabled;
  if (shouldBeEnabled) {
    Guarded([this] { OnEnable(); });
  } else {
    Guarded([this] { OnDisable(); });
  }
}

void Component::StartRoutine(Routine routine) {
  // Set before Start, which runs the routine at once: a StopAllRoutines from inside it must reach
  // the scene.
  _hasRoutines = true;
  GetScene().Routines().Start(std::move(routine), GetHandle());
}

void Component::StopAllRoutines() {
  if (_hasRoutines) GetScene().Routines().StopAll(GetHandle());
}

const MessageTable& Component::Messages() const {
  static const MessageTable none;
  return none;
}

}  // namespace platform
