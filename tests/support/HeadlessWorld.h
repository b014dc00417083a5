#pragma once

#include <functional>

#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace gptest {

// A scene on the headless backend, driven frame by frame at 60 frames per second.
struct HeadlessWorld {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop{scene, backend};

  platform::ScriptedInput& Input() { return backend.Script(); }
  void Frames(int count) { loop.RunFrames(count); }
  void Seconds(double seconds) { loop.RunFor(seconds); }
  float Time() const { return scene.Clock().Time(); }
  // Frames until `done` holds, at most `seconds` of game time; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = scene.Clock().TimeAsDouble() + seconds;
    while (!done()) {
      if (scene.Clock().TimeAsDouble() >= end) return false;
      Frames(1);
    }
    return true;
  }
};

}  // namespace gptest
