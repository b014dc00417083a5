// Reaching through weak references: what every Ref check costs, over a thousand live
// components and as many destroyed ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

void BM_RefCheck(benchmark::State& state) {
  platform::Scene scene;
  std::vector<platform::Ref<platform::Component>> refs;
  for (int i = 0; i < 1000; ++i) {
    refs.emplace_back(scene.CreateObject("Live").AddComponent<platform::Component>());
    platform::GameObject& gone = scene.CreateObject("Gone");
    refs.emplace_back(gone.AddComponent<platform::Component>());
    platform::Destroy(gone);
  }
  scene.RunDestroys();
  for (auto _ : state) {
    int alive = 0;
    for (const auto& ref : refs) alive += ref ? 1 : 0;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(refs.size()));
}

}  // namespace

BENCHMARK(BM_RefCheck);
