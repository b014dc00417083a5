// Drawing the game's sprite atlas, as the first frame does: the emoji glyphs and the shapes
// painted in code, and each painted shape on its own.
#include <benchmark/benchmark.h>

#include "game/scene/SpriteTable.h"
#include "platform/render/SpriteAtlas.h"

namespace {

void BuildTheAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::SpriteAtlas::Build(game::SpriteTable::Entries()));
}
BENCHMARK(BuildTheAtlas)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void PaintOneShape(benchmark::State& state) {
  const platform::SpriteArt& art = game::SpriteTable::Entries()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(art.name));
  for (auto _ : state) benchmark::DoNotOptimize(art.paint());
}

void EveryDrawnShape(benchmark::internal::Benchmark* benchmark) {
  const auto entries = game::SpriteTable::Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].paint) benchmark->Arg(static_cast<int>(i));
  }
}
BENCHMARK(PaintOneShape)->Apply(EveryDrawnShape)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
