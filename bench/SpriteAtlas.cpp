// Drawing the game's sprite atlas, as the first frame does: the emoji glyphs and the shapes
// drawn in code, and each drawn shape on its own.
#include <benchmark/benchmark.h>

#include "platform/render/ShapePainter.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteTable.h"

namespace {

void BuildTheAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::SpriteAtlas::Build(platform::SpriteTable::Entries()));
}
BENCHMARK(BuildTheAtlas)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void PaintOneShape(benchmark::State& state) {
  const platform::SpriteArt& art = platform::SpriteTable::Entries()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(art.name));
  int border = 0;
  for (auto _ : state) benchmark::DoNotOptimize(platform::ShapePainter::Paint(art.shape, border));
}

void EveryDrawnShape(benchmark::internal::Benchmark* benchmark) {
  const auto entries = platform::SpriteTable::Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].shape != platform::SpriteShape::Glyph) benchmark->Arg(static_cast<int>(i));
  }
}
BENCHMARK(PaintOneShape)->Apply(EveryDrawnShape)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
