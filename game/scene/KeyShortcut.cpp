/*
 * Turns a key's press and release into the button's OnPress(true) and OnPress(false), with `_down`
 * pairing the two.
 */
#include "game/scene/KeyShortcut.h"

#include "common/widgets/TweenPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace game {

common::GameButton* KeyShortcut::Button() {
  if (!_button) _button = Owner().GetComponent<common::GameButton>();
  return _button.Get();
}

bool KeyShortcut::Reachable(const common::GameButton& button) const {
  const bool panelMoving = common::TweenPanel::AnyHolding(
      GetTransform(), [](common::TweenPanelState state) { return state != common::TweenPanelState::Opened; });
  return !panelMoving && button.Collider() && button.Enabled();
}

void KeyShortcut::Update() {
  common::GameButton* button = Button();
  if (!button) return;
  if (GetInput().GetKeyDown(Key) && Reachable(*button)) {
    _down = true;
    button->OnPress(true);
  } else if (_down && GetInput().GetKeyUp(Key)) {
    // Reachable is not asked again here: a button pressed by key gets its release even if its
    // panel has begun to slide meanwhile.
    _down = false;
    button->OnPress(false);
  }
}

}  // namespace game
