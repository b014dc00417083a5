// A frame of the game's own scene during a run, in its 540 x 960 window with vsync off:
// update, physics, drawing and present, through the renderer SDL picks (OpenGL on Mesa's
// llvmpipe under Xvfb). Needs a display: run under xvfb-run -a.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchWindow.h"
#include "game/scene/GameScene.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/WindowBackend.h"

namespace {

void BM_GameSceneFrameDuringARun(benchmark::State& state) {
  const std::unique_ptr<platform::WindowBackend> backend = bench::OpenWindow(state);
  if (!backend) return;
  platform::Scene scene;
  const game::GameScene parts = game::GameScene::Build(scene);
  platform::GameLoop loop(scene, *backend);
  loop.RunFrames(3);
  parts.engine->Play();
  // Into the run: the first wind comes 3 s after the start, its object half a second later.
  while (scene.Clock().Time() < 4) loop.RunFrame();
  bench::TimeFrames(state, loop, *backend);
}

}  // namespace

BENCHMARK(BM_GameSceneFrameDuringARun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
