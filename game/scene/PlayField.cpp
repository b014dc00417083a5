#include "game/scene/PlayField.h"

#include <cstdint>
#include <string>

#include "game/run/PandaCollider.h"
#include "game/scene/Clips.h"
#include "game/scene/CollisionLayers.h"
#include "game/scene/Look.h"
#include "game/scene/RestingPanda.h"
#include "game/scene/ViewAnchor.h"
#include "game/scene/ViewFit.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// The corner branches' size in world units.
constexpr float BoughSize = 4.6f;

// The perch's picture and the limb that carries it on to the left, in world units.
constexpr platform::Vector2 PerchSize{12, 2.25f};
constexpr float LimbOffset = -11;

// A farther branch, a little smaller and hazier, that grows in from the right towards the
// perch's tip, a little lower. Its own tip lies beyond a 3:4 view's edge, so that only wide
// views, which would otherwise show bare sky right of the perch's end, see it.
constexpr float FarScale = 0.85f;
constexpr platform::Vector2 FarTip{6.3f, -2.6f};
constexpr platform::Color FarTint{1, 1, 1, 0.85f};
constexpr int FarOrder = Look::BoughOrder - 2;

platform::SpriteRenderer& AddSprite(platform::GameObject& object, std::string name, platform::Vector2 size, int order) {
  auto& sprite = object.AddComponent<platform::SpriteRenderer>();
  sprite.SetSpriteName(std::move(name));
  sprite.SetSize(size);
  sprite.SetSortingOrder(order);
  return sprite;
}

platform::GameObject& Child(platform::Scene& scene, std::string name, platform::GameObject& parent,
                            platform::Vector3 at = {}) {
  platform::GameObject& object = scene.CreateObject(std::move(name), &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  return object;
}

// The perch's picture on `perch` and its limb, drawn over the perch's plain left end.
void AddBranchAndLimb(platform::Scene& scene, platform::GameObject& perch, int order,
                      const platform::Color& tint = platform::Color::White()) {
  AddSprite(perch, "Branch", PerchSize, order).SetColor(tint);
  AddSprite(Child(scene, "Limb", perch, {LimbOffset, 0, 0}), "Limb", PerchSize, order + 1).SetColor(tint);
}

void BuildFarBranch(platform::Scene& scene) {
  // Mirrored, so that it grows from the right: its tip is its left end.
  const platform::Vector3 at{FarTip.x + PerchSize.x / 2 * FarScale, FarTip.y, 0};
  platform::GameObject& far = scene.CreateObject("FarBranch");
  far.GetTransform().SetPosition(at);
  far.GetTransform().SetLocalScale({-FarScale, FarScale, 1});
  AddBranchAndLimb(scene, far, FarOrder, FarTint);
}

Beads& BuildBeads(platform::Scene& scene, platform::GameObject& body) {
  platform::GameObject& string = Child(scene, "Beads", body, {0, -0.04f, 0});
  for (int i = 0; i < Clips::BeadCount; ++i) {
    const platform::Vector2 at = Clips::BeadPosition(i);
    platform::GameObject& bead = Child(scene, "Bead" + std::to_string(i), string, {at.x, at.y, 0});
    AddSprite(bead, "Bead", {0.2f, 0.2f}, Look::BeadOrder);
  }
  auto& animator = string.AddComponent<platform::Animator>();
  animator.SetOnlyShows(true);
  auto& beads = string.AddComponent<Beads>();
  beads.BeadAnimator = animator;
  beads.BeadStandAnimation = Clips::BeadStand();
  beads.BeadFallAnimation = Clips::BeadFall();
  animator.AddClip(beads.BeadStandAnimation);
  animator.AddClip(beads.BeadFallAnimation);
  return beads;
}

// The panda's look below `root`, as its clips expect it: "Pose/Body" with the sprites "Torso"
// and "Head" below it.
struct PandaLook {
  platform::GameObject& root;
  platform::GameObject& pose;
  platform::GameObject& body;
  platform::SpriteRenderer& torso;
  platform::SpriteRenderer& head;
};

PandaLook BuildPandaLook(platform::Scene& scene, platform::GameObject& root) {
  platform::GameObject& pose = Child(scene, "Pose", root);
  platform::GameObject& body = Child(scene, "Body", pose);
  return {root, pose, body,
          AddSprite(Child(scene, "Torso", body, {0, -0.42f, 0}), "PandaBody", {2.5f, 2.5f}, Look::TorsoOrder),
          AddSprite(Child(scene, "Head", body, {0, 0.92f, 0}), "PandaStand", {2.14f, 2.0f}, Look::HeadOrder)};
}

Panda& BuildPanda(platform::Scene& scene, const PandaLook& look, PlayField& field) {
  platform::GameObject& root = look.root;
  platform::GameObject& pose = look.pose;
  platform::GameObject& head = look.head.Owner();
  field.beads = &BuildBeads(scene, look.body);

  // Hit areas: the body on the panda's own object, which stays put while the pose moves, and
  // the head, which moves with it and passes its contacts on.
  root.SetLayer(CollisionLayers::Panda);
  auto& bodyArea = root.AddComponent<platform::BoxCollider2D>();
  bodyArea.SetIsTrigger(true);
  bodyArea.SetSize({1.6f, 2.3f});
  bodyArea.SetOffset({0, -0.3f});
  head.SetLayer(CollisionLayers::Panda);
  auto& headArea = head.AddComponent<platform::CircleCollider2D>();
  headArea.SetIsTrigger(true);
  headArea.SetRadius(0.78f);

  auto& animator = root.AddComponent<platform::Animator>();
  auto& panda = root.AddComponent<Panda>();
  head.AddComponent<PandaCollider>().Panda = panda;
  panda.Stage = pose;
  panda.Colliders = {bodyArea, headArea};
  panda.Beads = *field.beads;
  panda.Animator = animator;
  panda.StandAnimation = Clips::PandaStand();
  panda.EvadeAnimation = Clips::PandaEvade();
  panda.HitAnimation = Clips::PandaHit();
  panda.FallAnimation = Clips::PandaFall();
  for (const auto* clip : {&panda.StandAnimation, &panda.EvadeAnimation, &panda.HitAnimation, &panda.FallAnimation})
    animator.AddClip(*clip);
  return panda;
}

// The panda resting on the perch while the run's one is away, breathing as it does.
void BuildRestingPanda(platform::Scene& scene, const PlayField& field, const PandaLook& runPanda) {
  platform::GameObject& root = scene.CreateObject("RestingPanda");
  const PandaLook look = BuildPandaLook(scene, root);
  auto& animator = root.AddComponent<platform::Animator>();
  animator.SetOnlyShows(true);
  const platform::AnimationClip stand = Clips::PandaStand();
  animator.AddClip(stand);
  animator.Play(stand.Name());
  root.AddComponent<RestingPanda>(*field.stage, RestingPanda::Sprites{look.torso, look.head},
                                  RestingPanda::Sprites{runPanda.torso, runPanda.head});
}

// A corner branch, placed where Branch puts it on wide views, so that both look alike.
Branch& BuildBranch(platform::Scene& scene, float side) {
  platform::GameObject& object = scene.CreateObject(side < 0 ? "BranchLeft" : "BranchRight");
  const platform::Vector2 view = ViewFit::HalfSize();
  object.GetTransform().SetPosition({side * (view.x + 0.2f), view.y - BoughSize / 2 + 0.2f, 0});
  // The art grows from the left edge; the right one is its mirror image.
  object.GetTransform().SetLocalScale({side < 0 ? 1.0f : -1.0f, 1, 1});
  AddSprite(object, "Bough", {BoughSize, BoughSize}, Look::BoughOrder);
  auto& animator = object.AddComponent<platform::Animator>();
  animator.SetOnlyShows(true);
  auto& branch = object.AddComponent<Branch>();
  branch.Animator = animator;
  branch.StandAnimation = Clips::BranchStand();
  branch.LeftAnimation = Clips::BranchLeft();
  branch.RightAnimation = Clips::BranchRight();
  for (const auto* clip : {&branch.StandAnimation, &branch.LeftAnimation, &branch.RightAnimation})
    animator.AddClip(*clip);
  return branch;
}

platform::ParticleSystem& AddParticles(platform::GameObject& object, const platform::ParticleSettings& settings,
                                       std::uint32_t seed) {
  auto& system = object.AddComponent<platform::ParticleSystem>();
  system.SetSettings(settings);
  system.SetSeed(seed);
  return system;
}

// A gust from `side` (-1 the left, 1 the right): white streaks across the view and a few
// leaves tumbling after them.
platform::ParticleSystem& BuildWind(platform::Scene& scene, float side) {
  platform::GameObject& object = scene.CreateObject(side < 0 ? "WindLeft" : "WindRight");
  auto& anchor = object.AddComponent<ViewAnchor>();
  anchor.Side = {side, 0};
  anchor.Offset = {side * 0.8f, 0.6f};
  const float away = -side;
  const std::uint32_t seed = side < 0 ? 11 : 12;
  platform::ParticleSystem& wind = AddParticles(object,
                                                {.Duration = 0.55f,
                                                 .Rate = 48,
                                                 .Burst = 4,
                                                 .AreaSize = {0.6f, 9},
                                                 .VelocityMin = {away * 12, -0.5f},
                                                 .VelocityMax = {away * 17, 0.5f},
                                                 .LifetimeMin = 0.55f,
                                                 .LifetimeMax = 0.9f,
                                                 .ParticleSize = {2.4f, 0.16f},
                                                 .StartColor = {1, 1, 1, 1},
                                                 .SortingOrder = Look::WindOrder},
                                                seed);
  AddParticles(Child(scene, "Leaves", object),
               {.Duration = 0.5f,
                .Rate = 10,
                .Burst = 2,
                .AreaSize = {0.4f, 6},
                .VelocityMin = {away * 7, -1.2f},
                .VelocityMax = {away * 11, 1.4f},
                .LifetimeMin = 1.0f,
                .LifetimeMax = 1.6f,
                .ParticleSize = {0.56f, 0.3f},
                .StartColor = {1, 1, 1, 1},
                .SpriteName = "Leaf",
                .Spin = 420,
                .SortingOrder = Look::WindOrder},
               seed + 10);
  return wind;
}

}  // namespace

PlayField PlayField::Build(platform::Scene& scene) {
  PlayField field;
  // The perch and the far branch stay in view between runs; only the panda's stage slides away.
  platform::GameObject& perch = scene.CreateObject("Perch");
  perch.GetTransform().SetPosition({-2.4f, -1.72f, 0});
  // The limb goes on to the left beyond the widest view.
  AddBranchAndLimb(scene, perch, Look::PerchOrder);
  BuildFarBranch(scene);
  field.stage = &scene.CreateObject("Stage");
  const PandaLook runPanda = BuildPandaLook(scene, Child(scene, "Panda", *field.stage));
  field.panda = &BuildPanda(scene, runPanda, field);
  BuildRestingPanda(scene, field, runPanda);

  field.branches = {&BuildBranch(scene, -1), &BuildBranch(scene, 1)};
  field.winds = {&BuildWind(scene, -1), &BuildWind(scene, 1)};

  field.balls = &scene.CreateObject("Balls");
  field.balls->GetTransform().SetPosition({0, BallsHeight, 0});

  // Swipes may begin anywhere on the view; the area touches nothing in the physics world.
  platform::GameObject& swipeArea = scene.CreateObject("SwipeArea");
  swipeArea.SetLayer(CollisionLayers::Swipe);
  auto& area = swipeArea.AddComponent<platform::BoxCollider2D>();
  area.SetIsTrigger(true);
  area.SetSize({200, 200});
  auto& swipe = swipeArea.AddComponent<Swipe>();
  swipe.Sensitivity = 0.08f;
  swipe.OnLeft = {field.panda->Owner(), "EvadeLeft", std::nullopt};
  swipe.OnRight = {field.panda->Owner(), "EvadeRight", std::nullopt};
  field.swipe = &swipe;
  return field;
}

}  // namespace game
