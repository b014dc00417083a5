// Drawing the game's sprite atlas, as the first start in a data folder does: the emoji glyphs
// and the shapes painted in code, and each painted shape on its own; and reading it back from
// its cache, as every later start does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/scene/SpriteTable.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasCache.h"

namespace {

void BuildTheAtlas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::SpriteAtlas::Build(game::SpriteTable::Entries()));
}
BENCHMARK(BuildTheAtlas)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The key (the fonts looked up), the file read and checked, the image copied out of it.
void ReadTheAtlasFromItsCache(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gustpanda-bench-atlas-" + std::to_string(getpid()));
  const std::filesystem::path file = folder / "sprite-atlas.bin";
  platform::SpriteAtlasCache::LoadOrBuild(game::SpriteTable::Entries(), file);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::SpriteAtlasCache::LoadOrBuild(game::SpriteTable::Entries(), file));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ReadTheAtlasFromItsCache)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
