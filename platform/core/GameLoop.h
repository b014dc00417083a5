#pragma once

#include <cstdint>

namespace platform {

class Backend;
class Scene;

// Runs frames of one scene on one backend.
class GameLoop {
 public:
  // At most this many physics steps run in one frame; a longer frame drops the rest.
  static constexpr int MaxPhysicsStepsPerFrame = 20;

  GameLoop(Scene& scene, Backend& backend);

  // One frame, in the order written in RunFrame's body.
  void RunFrame();
  void RunFrames(std::int64_t count);
  // Frames of the backend's duration until `seconds` of real time have passed.
  void RunFor(double seconds);
  // Frames until the player or the game asks to quit, or until `maxFrames` have run (0: no
  // limit); then the game is closed as a player closing it would (OnApplicationQuit) and a
  // quit request is forgotten. Returns the number of frames run. In a browser the frames run
  // as its per-frame callback and Run returns to the browser, never to its caller.
  std::int64_t Run(std::int64_t maxFrames = 0);

  // Sends OnApplicationPause to every component when the state changes.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const noexcept { return _paused; }
  bool CloseRequested() const noexcept { return _closeRequested; }

 private:
  // Whether Run stops before its next frame, `frames` having run.
  bool RunEnds(std::int64_t frames, std::int64_t maxFrames) const;
  // How Run ends: the game closed as a player closing it would, the quit request answered (a
  // later Run, the next test, the next simulated game, runs again).
  void EndRun();

  Scene& _scene;
  Backend& _backend;
  double _physicsAccumulator = 0;
  bool _paused = false;
  bool _closeRequested = false;
};

}  // namespace platform
