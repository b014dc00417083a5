/*
 * Keeps one map per scene from Tag to selected button, and sends taps, Select() and the initial
 * selection through TrySelect. That asks the tap guard first, then settles with the button holding
 * the entry, and last writes its own look, entry and flag. Drag-out and release work together
 * through _skip.
 */
#include "common/widgets/SelectButton.h"

#include "platform/base/Vector3.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace common {

namespace {

struct Selections final : platform::SceneSystem {
  explicit Selections(platform::Scene&) {}
  std::map<int, platform::Ref<SelectButton>> byTag;
};

}  // namespace

std::map<int, platform::Ref<SelectButton>>& SelectButton::SelectedButtons(platform::Scene& scene) {
  return scene.System<Selections>().byTag;
}

void SelectButton::Select() {
  if (!Selected) TrySelect();
}

void SelectButton::Release() {
  if (!Selected) return;
  SelectedButtons(GetScene()).erase(Tag);
  Tween(false);
  Selected = false;
}

void SelectButton::TrySelect() {
  if (!SecureAction()) return;
  OnSelect.Raise();
  // Looked up only after OnSelect, so a change that a handler makes to the map is seen here.
  std::map<int, platform::Ref<SelectButton>>& selected = SelectedButtons(GetScene());
  if (const auto entry = selected.find(Tag); entry != selected.end()) {
    if (entry->second == this) {
      OnConfirm.Raise();
    } else if (SelectButton* previous = entry->second.Get()) {
      previous->Tween(false);
      // The flag is cleared after the event, so a handler that calls Select() on the released
      // button has no effect.
      previous->OnRelease.Raise();
      previous->Selected = false;
    }
  }
  Tween(true);
  selected[Tag] = this;
  Selected = true;
  // Also without a guard (TapTimeout 0 or less), which SecureAction then leaves alone.
  GuardTime() = Clock().Time();
}

void SelectButton::OnPress(bool down) {
  if (Type == EventType::Up && !down) {
    if (_skip) {
      // One cancelled release uses up the flag, and the next tap counts again.
      _skip = false;
      return;
    }
    TrySelect();
  } else if (Type == EventType::Down && down) {
    TrySelect();
  }
}

void SelectButton::OnDragOut() {
  if (Type != EventType::Up) return;
  const platform::Vector2 pointer = GetInput().PointerPosition();
  const platform::Vector3 world = platform::Camera::Main(GetScene()).ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // A drag-out with the point still inside the box leaves the tap valid.
  if (!Require<platform::BoxCollider>("box collider").GetBounds().Contains(world)) _skip = true;
}

void SelectButton::Start() {
  // Select() would return at once here because the flag is already set, so the registration needs
  // TrySelect itself.
  if (Selected) TrySelect();
}

}  // namespace common
