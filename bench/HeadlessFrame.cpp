// One frame of the headless backend with 20 live bodies: thrown objects with trigger areas,
// pushed once, flying under gravity past a hit area; and one physics step of a hit area that
// breathes, its object's scale changing every step.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

void BM_HeadlessFrameWith20Bodies(benchmark::State& state) {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  // Thrown objects touch the panda's hit area, not each other.
  platform::PhysicsLayers& layers = scene.System<platform::PhysicsLayers>();
  layers.SetName(8, "CollisionR");
  layers.SetName(9, "CollisionL");
  layers.SetName(10, "Panda");
  for (const auto& [a, b] : {std::pair(8, 8), std::pair(9, 9), std::pair(8, 9)}) layers.SetCollision(a, b, false);
  platform::GameObject& panda = scene.CreateObject("Panda");
  panda.SetLayer(10);
  panda.AddComponent<platform::BoxCollider2D>().SetIsTrigger(true);
  std::vector<platform::Rigidbody2D*> bodies;
  for (int i = 0; i < 20; ++i) {
    platform::GameObject& ball = scene.CreateObject("Balls/Tomato");
    ball.GetTransform().SetPosition({i % 2 ? 20.0f : -20.0f, static_cast<float>(i % 5), 0});
    ball.SetLayer(i % 2 ? 8 : 9);
    auto& body = ball.AddComponent<platform::Rigidbody2D>();
    body.SetGravityScale(0.2f);
    ball.AddComponent<platform::CircleCollider2D>().SetIsTrigger(true);
    bodies.push_back(&body);
  }
  loop.RunFrames(1);
  for (auto* body : bodies) body->SetVelocity({body->Position().x > 0 ? -1.0f : 1.0f, 0});
  for (auto _ : state) loop.RunFrame();
}

void BM_PhysicsStepWithABreathingHitArea(benchmark::State& state) {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  platform::GameObject& head = scene.CreateObject("Head");
  head.AddComponent<platform::CircleCollider2D>().SetIsTrigger(true);
  loop.RunFrames(1);
  auto& physics = scene.System<platform::PhysicsWorld>();
  float scale = 1;
  for (auto _ : state) {
    scale = scale == 1 ? 1.02f : 1;
    head.GetTransform().SetLocalScale({scale, scale, 1});
    physics.FixedStep(platform::GameClock::FixedDeltaTime);
  }
}

}  // namespace

BENCHMARK(BM_HeadlessFrameWith20Bodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepWithABreathingHitArea);
