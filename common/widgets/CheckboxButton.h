#pragma once

#include <functional>
#include <string>

#include "common/widgets/GameButton.h"

namespace common {

// A GameButton that, after every press and every release, shows one of two sprites as its
// condition says. Without a condition it is a plain GameButton.
class CheckboxButton : public GameButton {
 public:
  // Sprite names while the condition holds and while it does not.
  std::string Checked;
  std::string Unckecked;
  std::function<bool()> Condition;

  void OnPress(bool down) override;

  // Shows the sprite for the condition now; without a condition it does nothing.
  void Refresh();
};

}  // namespace common
