// Frames of the game's own scene during a run played by the perfect bot, objects in flight:
// in its 540 x 960 window with vsync off (update, physics, drawing and present, through the
// renderer SDL picks: OpenGL on Mesa's llvmpipe under Xvfb; needs a display: run under
// xvfb-run -a), and headless (the update alone). Frames last 1/60 s of game time however long
// they take, so that the run is the one a player would see.
#include <benchmark/benchmark.h>

#include "bench/BotRun.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/WindowBackend.h"

namespace {

void ReportRun(benchmark::State& state, const bench::BotRun& run, double objectsSeen) {
  state.counters["objects_in_flight"] = objectsSeen / static_cast<double>(state.iterations());
  state.counters["hearts_left"] = run.Parts().field.panda->Hearts();
}

void BM_GameSceneFrameDuringARun(benchmark::State& state) {
  bench::PlayInWindow(state, [&](platform::Scene&, platform::GameLoop& loop, bench::BotRun& run,
                                 const platform::WindowBackend& window) {
    double objectsSeen = 0;
    bench::TimeFrames(state, loop, window, [&] {
      run.BeforeFrame();
      objectsSeen += static_cast<double>(run.ObjectsInFlight());
    });
    ReportRun(state, run, objectsSeen);
  });
}

void BM_GameSceneUpdateDuringARun(benchmark::State& state) {
  bench::PlayHeadless([&](platform::Scene&, platform::GameLoop&, bench::BotRun& run) {
    double objectsSeen = 0;
    for (auto _ : state) {
      objectsSeen += static_cast<double>(run.ObjectsInFlight());
      run.Frame();
    }
    ReportRun(state, run, objectsSeen);
  });
}

}  // namespace

// 3000 frames: 50 s of a run.
BENCHMARK(BM_GameSceneFrameDuringARun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3000);
BENCHMARK(BM_GameSceneUpdateDuringARun)->Unit(benchmark::kMicrosecond)->Iterations(3000);
