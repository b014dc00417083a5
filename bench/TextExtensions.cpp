// The label text operations the screens call most: the best score and a price.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/values/TextExtensions.h"
#include "platform/core/Scene.h"
#include "platform/text/Culture.h"

namespace {

// Times two text helpers on values that change at every call, so no iteration repeats the one
// before. The score cycles through 0 to 999, which keeps the label's text short.
void SetTextWithOneArgument(benchmark::State& state) {
  platform::Scene scene;
  const platform::Ref<platform::Label> label = scene.CreateObject("MaxScore").AddComponent<platform::Label>();
  std::int64_t best = 0;
  for (auto _ : state) {
    common::Extensions::SetText(label, "MAX: {0}", best);
    best = (best + 1) % 1000;
  }
  benchmark::DoNotOptimize(label->Text());
}
BENCHMARK(SetTextWithOneArgument);

void ToPriceLong(benchmark::State& state) {
  // Fixed before the loop, so the figures do not depend on a culture set earlier.
  platform::Culture::SetCurrent(platform::Culture::English());
  std::int64_t value = 1234567;
  for (auto _ : state) {
    benchmark::DoNotOptimize(common::Extensions::ToPriceLong(value));
    value += 7919;
  }
}
BENCHMARK(ToPriceLong);

}  // namespace
