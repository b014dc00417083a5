/*
 * Derives the local x from the screen's aspect on enabling and at each update, so that a resized
 * window moves the object; y and z stay untouched.
 */
#include "game/scene/EdgeAnchor.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"

namespace game {

void EdgeAnchor::OnEnable() { Update(); }

void EdgeAnchor::Update() {
  const float halfWidth = platform::UIRoot::VirtualHeight * static_cast<float>(platform::Screen::Aspect()) / 2;
  platform::Vector3 position = GetTransform().LocalPosition();
  position.x = Side * halfWidth + Offset;
  GetTransform().SetLocalPosition(position);
}

}  // namespace game
