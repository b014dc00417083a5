#include "platform/core/GameLoop.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Backend.h"
#include "platform/core/Scene.h"
#include "platform/system/Application.h"

namespace platform {
namespace {

// A system's phase may make another system (a first request to a service that watches its
// time-out, say), which grows the scene's list: walked by index, over the systems there were
// when the phase began, the new one taking part from the next frame.
template <class Phase>
void RunSystems(const Scene& scene, Phase phase) {
  const std::size_t count = scene.Systems().size();
  for (std::size_t i = 0; i < count; ++i) phase(*scene.Systems()[i]);
}

}  // namespace

GameLoop::GameLoop(Scene& scene, Backend& backend) : _scene(scene), _backend(backend) { _scene.MakeCurrent(); }

void GameLoop::RunFrame() {
  _scene.MakeCurrent();

  // 1. Input for this frame.
  Input& input = _scene.GetInput();
  input.BeginFrame();
  const Backend::Events events = _backend.PollInput(input);
  if (events.closeRequested) _closeRequested = true;
  if (events.paused) SetApplicationPaused(*events.paused);

  // 2. Time: the frame's real duration, scaled by the time scale; the frame counter.
  GameClock& clock = _scene.Clock();
  clock.BeginFrame(_backend.NextFrameSeconds());

  // 3. Start for components that are due to run their first Update.
  _scene.RunStarts();

  // 4. Update.
  _scene.RunUpdates();

  // 5. Routines whose scaled wait has passed.
  _scene.Routines().ResumeDue();

  // 6. Physics in fixed steps of scaled time, with trigger reports after each step.
  _physicsAccumulator += clock.DeltaTime();
  int steps = 0;
  while (_physicsAccumulator >= GameClock::FixedDeltaTime && steps < MaxPhysicsStepsPerFrame) {
    RunSystems(_scene, [](SceneSystem& system) { system.FixedStep(GameClock::FixedDeltaTime); });
    _physicsAccumulator -= GameClock::FixedDeltaTime;
    ++steps;
  }
  if (steps == MaxPhysicsStepsPerFrame) _physicsAccumulator = 0;

  // 7. UI pointer routing and tweens, in real time.
  RunSystems(_scene, [&clock](SceneSystem& system) { system.LateFrame(clock.UnscaledDeltaTime()); });

  // 8. Deferred destroys.
  _scene.RunDestroys();

  // 9. Drawing.
  _backend.Present(_scene);
}

void GameLoop::RunFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) RunFrame();
}

void GameLoop::RunFor(double seconds) {
  if (_backend.NextFrameSeconds() <= 0) throw InvalidOperationException("RunFor needs frames that take time.");
  const double end = _scene.Clock().UnscaledTimeAsDouble() + seconds - 1e-9;
  while (_scene.Clock().UnscaledTimeAsDouble() < end) RunFrame();
}

bool GameLoop::RunEnds(std::int64_t frames, std::int64_t maxFrames) const {
  return _closeRequested || Application::QuitRequested() || (maxFrames > 0 && frames >= maxFrames);
}

void GameLoop::EndRun() {
  _scene.BroadcastApplicationQuit();
  Application::ClearQuitRequest();
}

void GameLoop::SetApplicationPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  _scene.BroadcastApplicationPause(paused);
}

}  // namespace platform
