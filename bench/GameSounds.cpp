// Synthesising every sound of the game, as start-up does: the tunes on threads of their own.
#include <benchmark/benchmark.h>

#include "game/sound/GameSounds.h"

namespace {

void SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::GameSounds::Synthesize());
}
BENCHMARK(SynthesizeAllSounds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
