/*
 * Keeps the layer names and the touch matrix in one table shared by the whole process. Lookups and
 * changes both go through it, after checking the layer number where one is given.
 */
#include "platform/physics/PhysicsLayers.h"

#include <array>
#include <cstdint>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

struct LayerTable {
  std::array<std::string, PhysicsLayers::Count> names;
  // Bit b of row a: layers a and b touch.
  std::array<std::uint32_t, PhysicsLayers::Count> matrix;
  LayerTable() {
    names[0] = "Default";
    matrix.fill(~std::uint32_t{0});
  }
};

// The table is built on first use, so static initialisers elsewhere can call in at any time.
LayerTable& Table() {
  static LayerTable table;
  return table;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= PhysicsLayers::Count)
    throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.");
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
  const auto& names = Table().names;
  for (int layer = 0; layer < Count; ++layer) {
    // Layers without a name hold empty strings, so an empty search must not match them. With
    // duplicate names the lowest layer wins.
    if (!names[layer].empty() && names[layer] == name) return layer;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
  CheckLayer(layer);
  return Table().names[layer];
}

void PhysicsLayers::SetName(int layer, std::string name) {
  CheckLayer(layer);
  Table().names[layer] = std::move(name);
}

bool PhysicsLayers::Collides(int layerA, int layerB) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  return (Table().matrix[layerA] >> layerB) & 1u;
}

void PhysicsLayers::SetCollision(int layerA, int layerB, bool collides) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  auto& matrix = Table().matrix;
  if (collides) {
    // Both rows change together to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3
    // and bit 3 of row 5.
    matrix[layerA] |= 1u << layerB;
    matrix[layerB] |= 1u << layerA;
  } else {
    matrix[layerA] &= ~(1u << layerB);
    matrix[layerB] &= ~(1u << layerA);
  }
}

void PhysicsLayers::Reset() { Table() = LayerTable(); }

}  // namespace platform
