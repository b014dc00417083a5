// Synthesising every sound of the game, as start-up does, on one core.
#include <benchmark/benchmark.h>

#include "game/sound/GameSounds.h"

namespace {

void SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::GameSounds::Synthesize());
}
BENCHMARK(SynthesizeAllSounds)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
