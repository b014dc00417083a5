#include "common/runtime/CRandom.h"

#include <benchmark/benchmark.h>

namespace {

// Draws from OpenSSL's generator, one refill of 1024 bytes every 256 draws.
void GetRandomDraws(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(common::CRandom::GetRandom());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetRandomDraws);

// Draws in a range of the game's size (the thrown-object pool, Chance).
void GetRandomInRange(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(common::CRandom::GetRandom(0, 101));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetRandomInRange);

}  // namespace
