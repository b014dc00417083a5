#pragma once

// A run of the game's own scene as the benchmarks play it: everything random seeded, the menu's
// play pressed, and the perfect bot at the arrow keys, so that every measurement sees the same
// run with objects in flight, whatever the backend.
#include <cstdint>
#include <memory>

#include "bench/BenchWindow.h"
#include "tests/support/GameAtlas.h"

#include "common/runtime/CRandom.h"
#include "game/run/GameRandom.h"
#include "game/scene/GameScene.h"
#include "game/shell/PlayScript.h"
#include "game/shell/ScriptedWindow.h"
#include "game/sim/PerfectBot.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"

namespace bench {

class BotRun {
 public:
  // `input` is what `loop`'s backend reads each frame; its frames should last 1/60 s.
  BotRun(platform::Scene& scene, platform::GameLoop& loop, platform::ScriptedInput& input, std::uint64_t seed = 7)
      : _scene(scene), _loop(loop), _input(input), _parts(Seeded(scene, seed)) {}
  ~BotRun() { common::CRandom::SetByteSource({}); }
  BotRun(const BotRun&) = delete;
  BotRun& operator=(const BotRun&) = delete;

  // Presses play on the menu and plays on until the first object is in flight.
  void Start() {
    _loop.RunFrames(3);
    _parts.engine->Play();
    while (ObjectsInFlight() == 0) Frame();
  }
  // Lets the bot look at the run and press its keys for the next frame.
  void BeforeFrame() { _bot.Frame(View(), _input); }
  void Frame() {
    BeforeFrame();
    _loop.RunFrame();
  }
  std::size_t ObjectsInFlight() const { return _parts.field.balls->GetTransform().Children().size(); }
  const game::GameScene& Parts() const noexcept { return _parts; }

 private:
  static game::GameScene Seeded(platform::Scene& scene, std::uint64_t seed) {
    game::GameRandom::Of(scene).Seed(seed);
    common::CRandom::SetByteSource(common::CRandom::SeededBytes(seed));
    gptest::UseGameAtlas(scene);
    return game::GameScene::Build(scene);
  }
  game::RunView View() const { return {_scene.Clock(), *_parts.field.panda, _parts.field.balls->GetTransform()}; }

  platform::Scene& _scene;
  platform::GameLoop& _loop;
  platform::ScriptedInput& _input;
  game::GameScene _parts;
  game::PerfectBot _bot;
};

// A run started in the benchmark's window (none: the benchmark is skipped) and then handed to
// `measure(scene, loop, run, window)`.
template <class Measure>
void PlayInWindow(benchmark::State& state, Measure&& measure) {
  const std::unique_ptr<platform::WindowBackend> window = OpenWindow(state);
  if (!window) return;
  platform::Scene scene;
  game::ScriptedWindow backend(*window, game::PlayScript::Parse(""), scene);
  platform::GameLoop loop(scene, backend);
  BotRun run(scene, loop, backend.Input());
  run.Start();
  measure(scene, loop, run, *window);
}

// The same run started headless, handed to `measure(scene, loop, run)`.
template <class Measure>
void PlayHeadless(Measure&& measure) {
  platform::HeadlessBackend backend;
  platform::Scene scene;
  platform::GameLoop loop(scene, backend);
  BotRun run(scene, loop, backend.Script());
  run.Start();
  measure(scene, loop, run);
}

}  // namespace bench
