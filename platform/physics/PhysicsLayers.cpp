/*
 * Keeps the layer names and a symmetric bit matrix of which layers touch. Methods that take a
 * layer number check it first, as it indexes the arrays and sets the shift.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

void CheckLayer(int layer) {
  if (layer < 0 || layer >= PhysicsLayers::Count)
    throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.");
}

}  // namespace

PhysicsLayers::PhysicsLayers(Scene&) {
  _names[0] = "Default";
  _matrix.fill(~std::uint32_t{0});
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  for (int layer = 0; layer < Count; ++layer) {
    // Unnamed layers are skipped, so an empty name gives -1. Of two layers with the same name the
    // lower one wins.
    if (!_names[layer].empty() && _names[layer] == name) return layer;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  CheckLayer(layer);
  return _names[layer];
}

void PhysicsLayers::SetName(int layer, std::string name) {
  CheckLayer(layer);
  _names[layer] = std::move(name);
}

bool PhysicsLayers::Collides(int layerA, int layerB) const {
  CheckLayer(layerA);
  CheckLayer(layerB);
  return (_matrix[layerA] >> layerB) & 1u;
}

void PhysicsLayers::SetCollision(int layerA, int layerB, bool collides) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  if (collides) {
    // Both rows change together, so Collides(3, 8) and Collides(8, 3) agree. For a layer with
    // itself the two lines set the same bit.
    _matrix[layerA] |= 1u << layerB;
    _matrix[layerB] |= 1u << layerA;
  } else {
    _matrix[layerA] &= ~(1u << layerB);
    _matrix[layerB] &= ~(1u << layerA);
  }
}

}  // namespace platform
