/*
 * Resets the collision settings, names the four layers and then builds the matrix from nothing
 * allowed to the two pairs that may touch.
 */
#include "game/scene/CollisionLayers.h"

#include "platform/physics/PhysicsLayers.h"

namespace game {

void CollisionLayers::Install() {
  using platform::PhysicsLayers;
  PhysicsLayers::Reset();
  PhysicsLayers::SetName(Right, "CollisionR");
  PhysicsLayers::SetName(Left, "CollisionL");
  PhysicsLayers::SetName(Panda, "Panda");
  PhysicsLayers::SetName(Swipe, "Swipe");
  for (int layer = 0; layer < PhysicsLayers::Count; ++layer) {
    for (const int thrown : {Right, Left, Swipe}) PhysicsLayers::SetCollision(thrown, layer, false);
  }
  // Has to follow the loop, which switches these two pairs off as well.
  PhysicsLayers::SetCollision(Right, Panda, true);
  PhysicsLayers::SetCollision(Left, Panda, true);
}

}  // namespace game
