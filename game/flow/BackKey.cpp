/*
 * Turns a press of Escape into at most one action: it tests the menu, the in-game panels and the
 * continue offer in that order and takes the first that is Opened. Both panel lists need an
 * element 0, which UI's CheckWiring asks for.
 */
#include "game/flow/BackKey.h"

#include "common/runtime/Wiring.h"
#include "common/widgets/TweenPanel.h"
#include "game/flow/UI.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"

namespace game {

void BackKey::Update() {
  if (!GetInput().GetKeyDown(platform::KeyCode::Escape)) return;
  if (UI->MenuPanels[0]->State() == common::TweenPanelState::Opened) {
    if (platform::Application::QuitsByItself()) platform::Application::Quit();
  } else if (UI->IngamePanels[0]->State() == common::TweenPanelState::Opened) {
    UI->Abort();
  } else if (UI->ContinuePanel->State() == common::TweenPanelState::Opened) {
    UI->SkipAds();
  }
}

void BackKey::CheckWiring(common::Wiring& wiring) const { wiring.Needs("BackKey.UI", UI); }

}  // namespace game
