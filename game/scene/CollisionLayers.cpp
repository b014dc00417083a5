/*
 * Names the four layers and sets their collisions in two passes, first closing the thrown and
 * swipe layers to everything, then opening the wanted pairs.
 */
#include "game/scene/CollisionLayers.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsLayers.h"

namespace game {

void CollisionLayers::Install(platform::Scene& scene) {
  using platform::PhysicsLayers;
  PhysicsLayers& layers = scene.System<PhysicsLayers>();
  layers.SetName(Right, "CollisionR");
  layers.SetName(Left, "CollisionL");
  layers.SetName(Panda, "Panda");
  layers.SetName(Swipe, "Swipe");
  for (int layer = 0; layer < PhysicsLayers::Count; ++layer) {
    for (const int thrown : {Right, Left, Swipe}) layers.SetCollision(thrown, layer, false);
  }
  // Has to follow the loop, which closes these pairs too.
  layers.SetCollision(Right, Panda, true);
  layers.SetCollision(Left, Panda, true);
}

}  // namespace game
