#include "game/scene/KeyShortcut.h"

#include "common/TweenPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace game {

common::GameButton* KeyShortcut::Button() {
  if (!_button) _button = Owner().GetComponent<common::GameButton>();
  return _button.Get();
}

bool KeyShortcut::Reachable(const common::GameButton& button) const {
  for (const platform::Transform* at = &GetTransform(); at; at = at->Parent()) {
    if (const auto* panel = at->Owner().GetComponent<common::TweenPanel>();
        panel && panel->State() != common::TweenPanelState::Opened)
      return false;
  }
  return button.Collider() && button.Enabled();
}

void KeyShortcut::Update() {
  common::GameButton* button = Button();
  if (!button) return;
  if (GetInput().GetKeyDown(Key) && Reachable(*button)) {
    _down = true;
    button->OnPress(true);
  } else if (_down && GetInput().GetKeyUp(Key)) {
    _down = false;
    button->OnPress(false);
  }
}

}  // namespace game
