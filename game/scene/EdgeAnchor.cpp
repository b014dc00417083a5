/*
 * Places its object afresh from the current screen or safe-area size on enabling and in each
 * Update, keeping the z it has.
 */
#include "game/scene/EdgeAnchor.h"

#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"

namespace game {

void EdgeAnchor::OnEnable() { Update(); }

void EdgeAnchor::Update() {
  const platform::Vector2 area = WholeScreen ? platform::UIRoot::ScreenSize() : platform::UIRoot::SafeSize();
  const float z = GetTransform().LocalPosition().z;
  GetTransform().SetLocalPosition({Side.x * area.x / 2 + Offset.x, Side.y * area.y / 2 + Offset.y, z});
}

}  // namespace game
