#include "common/widgets/CheckboxButton.h"

#include "platform/ui/Sprite.h"

namespace common {

void CheckboxButton::OnPress(bool down) {
  GameButton::OnPress(down);
  Refresh();
}

void CheckboxButton::Refresh() {
  if (!Condition) return;
  const bool checked = Condition();
  Require<platform::Sprite>("sprite").SetSpriteName(checked ? Checked : Unckecked);
}

}  // namespace common
