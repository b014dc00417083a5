// The update phase of a scene with ten components that have an Update among many that have
// none, four levels deep: the quiet ones should cost nothing, however many there are.
#include <benchmark/benchmark.h>

#include "platform/core/GameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace {

class Quiet final : public platform::Component {};

class Counter final : public platform::Component {
 public:
  void Update() override { benchmark::DoNotOptimize(++_updates); }

 private:
  long _updates = 0;
};

void BM_UpdatePhase(benchmark::State& state) {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  platform::Transform* parent = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    platform::GameObject& object = scene.CreateObject("Quiet", i % 4 == 0 ? nullptr : parent);
    object.AddComponent<Quiet>();
    parent = &object.GetTransform();
  }
  for (int i = 0; i < 10; ++i) scene.CreateObject("Counter").AddComponent<Counter>();
  loop.RunFrame();
  for (auto _ : state) scene.RunUpdates();
}

}  // namespace

BENCHMARK(BM_UpdatePhase)->Arg(0)->Arg(300)->Arg(3000);
