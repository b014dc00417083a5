/*
 * Converts the UI's screen size to world units and, on every update, gives the height to the
 * camera on the same object, if there is one.
 */
#include "game/scene/ViewFit.h"

#include "game/scene/Sky.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"

namespace game {

platform::Vector2 ViewFit::HalfSize() {
  return platform::UIRoot::ScreenSize() * (Sky::HalfHeight / platform::UIRoot::VirtualHeight);
}

void ViewFit::OnEnable() { Update(); }

void ViewFit::Update() {
  if (auto* camera = Owner().GetComponent<platform::Camera>()) camera->SetOrthographicSize(HalfSize().y);
}

}  // namespace game
