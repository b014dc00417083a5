#include "game/scene/BallTemplates.h"

#include <array>
#include <string>

#include "common/runtime/EnumMembers.h"
#include "game/run/Ball.h"
#include "game/scene/Look.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Templates.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Masses for the drags used (see BallArt): the push of 40 / m units a second, damped by the
// drag every step, covers the 18.7 units to the panda's hit area in 50 steps. Drags stay low
// enough that every kind still crosses the panda briskly and leaves the view soon after.
constexpr std::array<BallArt, 20> Arts{{
    {BallId::Banana, 1.05f, 1.677f, 0.35f, 0.5f, -60},       {BallId::Beach, 1.20f, 1.101f, 0.48f, 1.5f, 25},
    {BallId::Boomerang, 1.10f, 1.888f, 0.32f, 0.25f, 150},   {BallId::Cactus, 1.05f, 1.497f, 0.37f, 0.75f, 30},
    {BallId::Flowerpot, 1.05f, 1.677f, 0.35f, 0.5f, -25},    {BallId::Football, 1.00f, 1.497f, 0.37f, 0.75f, 60},
    {BallId::Grenade, 0.95f, 1.888f, 0.32f, 0.25f, -70},     {BallId::Hammer, 1.10f, 2.139f, 0.30f, 0.0f, 160},
    {BallId::Icecream, 1.00f, 1.344f, 0.40f, 1.0f, -30},     {BallId::LightBeer, 1.00f, 1.677f, 0.35f, 0.5f, 40},
    {BallId::Pikachu, 1.00f, 1.213f, 0.44f, 1.25f, -20},     {BallId::Pokeball, 0.90f, 1.497f, 0.37f, 0.75f, 70},
    {BallId::PremiumBeer, 1.10f, 1.888f, 0.32f, 0.25f, -45}, {BallId::Rugby, 1.05f, 2.139f, 0.30f, 0.0f, 110},
    {BallId::Shoe, 1.05f, 1.677f, 0.35f, 0.5f, 50},          {BallId::Tennis, 0.70f, 1.344f, 0.40f, 1.0f, 35},
    {BallId::ToiletPaper, 1.00f, 1.213f, 0.44f, 1.25f, -35}, {BallId::Tomato, 0.95f, 1.497f, 0.37f, 0.75f, 25},
    {BallId::Lifebuoy, 1.15f, 1.101f, 0.48f, 1.5f, -30},     {BallId::Bread, 1.05f, 1.344f, 0.40f, 1.0f, 40},
}};

platform::GameObject& Build(platform::Scene& scene, const BallArt& art) {
  const std::string name = common::EnumName(art.kind);
  platform::GameObject& object = scene.CreateObject("Balls/" + name);
  const platform::Scene::ConstructionScope scope(scene);
  auto& sprite = object.AddComponent<platform::SpriteRenderer>();
  sprite.SetSpriteName(name);
  sprite.SetSize({art.size, art.size});
  sprite.SetSortingOrder(Look::ThrownOrder);
  auto& body = object.AddComponent<platform::Rigidbody2D>();
  body.SetMass(art.mass);
  body.SetGravityScale(art.gravityScale);
  body.SetDrag(art.drag);
  body.SetAngularDrag(0.5f);
  auto& trigger = object.AddComponent<platform::CircleCollider2D>();
  trigger.SetIsTrigger(true);
  trigger.SetRadius(art.size * 0.42f);
  object.AddComponent<Ball>().Torque = art.torque;
  return object;
}

}  // namespace

std::span<const BallArt> BallTemplates::Table() { return Arts; }

const BallArt& BallTemplates::Of(BallId kind) {
  for (const BallArt& art : Arts) {
    if (art.kind == kind) return art;
  }
  throw platform::ArgumentOutOfRangeException("kind");
}

std::string BallTemplates::Path(BallId kind) { return "Prefabs/Balls/" + common::EnumName(kind); }

void BallTemplates::Register(platform::Scene& scene) {
  platform::Templates& templates = scene.System<platform::Templates>();
  for (const BallArt& art : Arts) {
    templates.Register(
        Path(art.kind), [&art](platform::Scene& scene) -> platform::GameObject& { return Build(scene, art); });
  }
}

}  // namespace game
