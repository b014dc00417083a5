// What the small tools cost in the game's scene: the console collecting a log line once it
// holds all it keeps; a frame of a run in the 540 x 960 window with the frame rate shown and
// the console open and full (needs a display: run under xvfb-run -a); and a screenshot of the
// game's scene with its PNG, as S takes it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "common/debug/DebugConsole.h"
#include "game/scene/GameScene.h"
#include "game/shell/PlayScript.h"
#include "game/shell/ScriptedWindow.h"
#include "platform/base/Log.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/WindowBackend.h"
#include "tests/support/GameAtlas.h"

namespace {

// A line of the game's log with a stack trace of the usual depth.
const std::string Message = "Analytics: Score {\"Score\": 12}";
const platform::LogTrace Trace(std::string(1200, 't'));

// The console with both its logs filled to their limits.
void Fill(common::DebugConsole& console) {
  while (console.GetLogs().size() < console.FullLogLimit * 3 / 4 ||
         console.ShownLog().size() < console.ShownLogLimit * 3 / 4)
    console.HandleLog(Message, Trace, platform::LogType::Log);
}

void BM_ConsoleCollectsALineWhenFull(benchmark::State& state) {
  common::DebugConsole console;
  Fill(console);
  for (auto _ : state) console.HandleLog(Message, Trace, platform::LogType::Log);
  state.counters["kept_bytes"] = static_cast<double>(console.GetLogs().size() + console.ShownLog().size());
}

void BM_GameSceneFrameWithTheToolsOpen(benchmark::State& state) {
  const std::unique_ptr<platform::WindowBackend> window = bench::OpenWindow(state);
  if (!window) return;
  platform::Log::SetEcho(false);
  // The window with a key pressed by the benchmark.
  platform::Scene scene;
  gptest::UseGameAtlas(scene);
  game::ScriptedWindow backend(*window, game::PlayScript::Parse(""), scene);
  const game::GameScene parts = game::GameScene::Build(scene, {.fps = true, .console = true});
  platform::GameLoop loop(scene, backend);
  loop.RunFrames(3);
  Fill(*scene.FindObjectOfType<common::DebugConsole>());
  backend.Input().Tap(platform::KeyCode::BackQuote);
  parts.engine->Play();
  while (scene.Clock().Time() < 4) loop.RunFrame();
  if (!scene.FindObjectOfType<common::DebugConsole>()->Expanded()) state.SkipWithError("The console did not open.");
  bench::TimeFrames(state, loop, *window);
  platform::Log::SetEcho(true);
}

void BM_ScreenshotOfTheGameScene(benchmark::State& state) {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  gptest::UseGameAtlas(scene);
  game::GameScene::Build(scene);
  platform::GameLoop loop(scene, backend);
  loop.RunFrames(3);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = platform::Png::Encode(platform::ScreenCapture::Capture(scene)).size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_ConsoleCollectsALineWhenFull);
BENCHMARK(BM_GameSceneFrameWithTheToolsOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ScreenshotOfTheGameScene)->Unit(benchmark::kMillisecond);
