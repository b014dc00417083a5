#include "game/scene/KeyShortcut.h"

#include "common/GameButton.h"
#include "common/TweenPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace game {

bool KeyShortcut::Reachable() const {
  for (const platform::Transform* at = &GetTransform(); at; at = at->Parent()) {
    if (const auto* panel = at->Owner().GetComponent<common::TweenPanel>();
        panel && panel->State() != common::TweenPanelState::Opened)
      return false;
  }
  auto* button = Owner().GetComponent<common::GameButton>();
  return button && button->Collider() && button->Enabled();
}

void KeyShortcut::Update() {
  auto* button = Owner().GetComponent<common::GameButton>();
  if (!button) return;
  if (GetInput().GetKeyDown(Key) && Reachable()) {
    _down = true;
    button->OnPress(true);
  } else if (_down && GetInput().GetKeyUp(Key)) {
    _down = false;
    button->OnPress(false);
  }
}

}  // namespace game
