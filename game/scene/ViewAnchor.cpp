/*
 * Recomputes the object's x and y from the view's current half size on enabling and on every
 * update, leaving z as it was.
 */
#include "game/scene/ViewAnchor.h"

#include "game/scene/ViewFit.h"
#include "platform/core/Transform.h"

namespace game {

void ViewAnchor::OnEnable() { Update(); }

void ViewAnchor::Update() {
  const platform::Vector2 view = ViewFit::HalfSize();
  const float z = GetTransform().Position().z;
  GetTransform().SetPosition({Side.x * view.x + Offset.x, Side.y * view.y + Offset.y, z});
}

}  // namespace game
