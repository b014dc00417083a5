#include <emscripten/emscripten.h>

#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/system/Application.h"

namespace platform {

// A page's frames are the browser's to run: Run hands each one to the browser's per-frame
// callback, at the pace the browser draws, and returns to the browser instead of its caller,
// whose stack (the scene, the window) stays as it is for the life of the page.
std::int64_t GameLoop::Run(std::int64_t maxFrames) {
  struct Running {
    GameLoop* loop;
    std::int64_t maxFrames;
    std::int64_t frames;
  };
  static Running running;
  running = {this, maxFrames, 0};
  emscripten_set_main_loop_arg(
      [](void* state) {
        Running& run = *static_cast<Running*>(state);
        GameLoop& loop = *run.loop;
        if (loop._closeRequested || Application::QuitRequested() ||
            (run.maxFrames > 0 && run.frames >= run.maxFrames)) {
          emscripten_cancel_main_loop();
          loop._scene.BroadcastApplicationQuit();
          Application::ClearQuitRequest();
          return;
        }
        loop.RunFrame();
        ++run.frames;
      },
      &running, 0, true);
  // Not reached: the call above unwinds to the browser.
  return running.frames;
}

}  // namespace platform
