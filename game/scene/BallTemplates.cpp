/*
 * Registers one factory for each row of ThrownKinds under a name made from the row's own. The
 * factory passes its row to Build, which assembles the sprite, body, trigger and Ball from it, so
 * a change to the table reaches the objects without a change here.
 */
#include "game/scene/BallTemplates.h"

#include <string>

#include "game/kinds/ThrownKinds.h"
#include "game/run/Ball.h"
#include "game/scene/Look.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SoftRim.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// The soft rim widens the art (128 pixels high) at each edge; the sprite grows by as much, so
// that the object itself is drawn at its size.
constexpr float RimmedSize = (128.0f + 2 * platform::SoftRim::Width) / 128;

platform::GameObject& Build(platform::Scene& scene, const ThrownKind& kind) {
  const std::string name(kind.name);
  const Flight& flight = kind.flight;
  platform::GameObject& object = scene.CreateObject("Balls/" + name);
  const platform::Scene::ConstructionScope scope(scene);
  auto& sprite = object.AddComponent<platform::SpriteRenderer>();
  sprite.SetSpriteName(name);
  // Were the rim 8 pixels wide, the factor would be 144 / 128 = 1.125, and a kind of size 2 would
  // get a sprite of 2.25.
  sprite.SetSize({flight.size * RimmedSize, flight.size * RimmedSize});
  sprite.SetSortingOrder(Look::ThrownOrder);
  auto& body = object.AddComponent<platform::Rigidbody2D>();
  body.SetMass(flight.mass);
  body.SetGravityScale(flight.gravityScale);
  body.SetDrag(flight.drag);
  body.SetAngularDrag(0.5f);
  auto& trigger = object.AddComponent<platform::CircleCollider2D>();
  trigger.SetIsTrigger(true);
  // Taken from the size without the rim: a size of 2 gives a radius of 0.84, a little inside the
  // drawn edge at 1.
  trigger.SetRadius(flight.size * 0.42f);
  Ball& ball = object.AddComponent<Ball>();
  ball.Kind = kind.id;
  ball.Torque = flight.torque;
  return object;
}

}  // namespace

void BallTemplates::Register(platform::Scene& scene) {
  platform::Templates& templates = scene.System<platform::Templates>();
  for (const ThrownKind& kind : ThrownKinds) {
    // The factory holds a reference to the row, so the table must outlive it, and it builds in the
    // scene it is handed rather than the one registered in.
    templates.Register("Prefabs/Balls/" + std::string(kind.name),
                       [&kind](platform::Scene& scene) -> platform::GameObject& { return Build(scene, kind); });
  }
}

}  // namespace game
