#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SceneSystem.h"

namespace platform {

class Scene;

// The collision layers of a scene, 0 ... 31, by name, and the matrix of which layers touch
// which. Layer 0 is "Default"; the game names the others it uses. Every pair of layers touches
// until told otherwise.
//
//   platform::PhysicsLayers& layers = scene.System<platform::PhysicsLayers>();
//   layers.SetName(8, "CollisionR");
//   layers.SetCollision(8, 8, false);
class PhysicsLayers final : public SceneSystem {
 public:
  static constexpr int Count = 32;

  explicit PhysicsLayers(Scene& scene);

  // The layer named `name`, or -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // The name of `layer`, empty when it has none.
  const std::string& LayerToName(int layer) const;
  void SetName(int layer, std::string name);

  bool Collides(int layerA, int layerB) const;
  void SetCollision(int layerA, int layerB, bool collides);

 private:
  std::array<std::string, Count> _names;
  // Bit b of row a: layers a and b touch.
  std::array<std::uint32_t, Count> _matrix;
};

}  // namespace platform
