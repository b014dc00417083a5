#pragma once

#include <string>
#include <string_view>

namespace platform {

// The collision layers of the process, 0 ... 31, by name, and the matrix of which layers
// touch which. Layer 0 is "Default"; the game names the others it uses. Every pair of layers
// touches until told otherwise.
class PhysicsLayers {
 public:
  static constexpr int Count = 32;

  // The layer named `name`, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of `layer`, empty when it has none.
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);

  static bool Collides(int layerA, int layerB);
  static void SetCollision(int layerA, int layerB, bool collides);
  // "Default" on layer 0, no other names, every pair touching.
  static void Reset();
};

}  // namespace platform
