/*
 * Launches a thrown object from one side and turns it back on a hit, leaving the flight in between
 * to the physics body. Initialize has to run after the object is created, as it sets the place,
 * the push and the layer; Recoil later overwrites the velocity.
 */
#include "game/run/Ball.h"

#include <string>

#include "game/run/GameRandom.h"
#include "platform/base/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {
namespace {

constexpr float StartX = 20;
constexpr float Push = 2000;
constexpr int MaxLift = 299;
constexpr float RecoilSpeed = 10;

platform::Rigidbody2D& BodyOf(const platform::GameObject& object) {
  auto* body = object.GetComponent<platform::Rigidbody2D>();
  if (!body) throw platform::NullReferenceException(object.Name() + " has no Rigidbody2D.");
  return *body;
}

int LayerNamed(platform::Scene& scene, std::string_view name) {
  const int layer = scene.System<platform::PhysicsLayers>().NameToLayer(name);
  if (layer < 0) throw platform::ArgumentException("There is no collision layer " + std::string(name) + ".");
  return layer;
}

}  // namespace

void Ball::Initialize(int side) {
  // Side 0 gives 1, so the object starts at x = -20 and is pushed with +2000; side 1 gives x = 20
  // and -2000.
  const float toward = side != 0 ? -1.0f : 1.0f;
  GetTransform().SetLocalPosition({-toward * StartX, 0, 0});
  GetTransform().SetLocalScale({1, 1, 0});
  platform::Rigidbody2D& body = BodyOf(Owner());
  const int lift = GameRandom::Of(GetScene()).Between(0, MaxLift);
  body.AddForce({toward * Push, static_cast<float>(lift)});
  body.AddTorque(Torque);
  Owner().SetLayer(LayerNamed(GetScene(), side == 1 ? "CollisionR" : "CollisionL"));
}

void Ball::Recoil(int direction) {
  _hit = true;
  // Replaces the velocity instead of adding to it, so the rebound does not depend on the speed of
  // arrival: direction -1 gives (-10, -10).
  BodyOf(Owner()).SetVelocity({RecoilSpeed * static_cast<float>(direction), -RecoilSpeed});
}

void Ball::OnTriggerEnter2D(platform::Collider2D&) {
  // Destroyed at the end of the frame, so the other side of this contact still hears it.
  for (platform::Collider2D* own : Owner().GetComponents<platform::Collider2D>()) {
    // Colliders that are not triggers stay.
    if (own->IsTrigger()) platform::Destroy(*own);
  }
}

}  // namespace game
