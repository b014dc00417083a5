#pragma once

#include "common/widgets/GameButton.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace game {

// Presses the GameButton on its object with a key (or the gamepad button mapped to it) as the
// pointer would: down with the key, the action on its release. Only while every screen panel
// above the button stands open, so that a key never reaches a panel that is sliding or gone.
class KeyShortcut final : public platform::Component {
 public:
  platform::KeyCode Key = platform::KeyCode::Return;

  void Update() override;

 private:
  bool Reachable(const common::GameButton& button) const;
  // Looked up on first use, as it is asked for every frame.
  common::GameButton* Button();

  platform::Ref<common::GameButton> _button;
  bool _down = false;
};

}  // namespace game
