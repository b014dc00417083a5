/*
 * Calls Hide(0) on its object's TweenPanel, if there is one, then deactivates the object.
 */
#include "game/scene/StartsHidden.h"

#include "common/widgets/TweenPanel.h"
#include "platform/core/GameObject.h"

namespace game {

void StartsHidden::Start() {
  if (auto* panel = Owner().GetComponent<common::TweenPanel>()) panel->Hide(0);
  Owner().SetActive(false);
}

}  // namespace game
