/*
 * Asks Source on enabling and at each update, so Source must be callable and cheap.
 */
#include "game/scene/LiveText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace game {

void LiveText::OnEnable() { Refresh(); }

void LiveText::Update() { Refresh(); }

void LiveText::Refresh() {
  if (auto* label = Owner().GetComponent<platform::Label>()) label->SetText(Source());
}

}  // namespace game
