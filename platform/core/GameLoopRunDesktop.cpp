#include "platform/core/GameLoop.h"

#include "platform/core/Scene.h"
#include "platform/system/Application.h"

namespace platform {

std::int64_t GameLoop::Run(std::int64_t maxFrames) {
  std::int64_t frames = 0;
  while (!_closeRequested && !Application::QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
  }
  _scene.BroadcastApplicationQuit();
  // Answered: a later Run (the next test, the next simulated game) runs again.
  Application::ClearQuitRequest();
  return frames;
}

}  // namespace platform
