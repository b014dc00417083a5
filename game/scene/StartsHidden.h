#pragma once

#include "platform/core/Component.h"

namespace game {

// Puts the TweenPanel on its object out of sight when the scene starts: every screen but the
// menu waits hidden until the flow shows it.
class StartsHidden final : public platform::Component {
 public:
  void Start() override;
};

}  // namespace game
