#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include "platform/core/GameLoop.h"

namespace platform {

// A page's frames are the browser's to run: Run hands each one to the browser's per-frame
// callback, at the pace the browser draws, and returns to the browser instead of its caller,
// whose stack (the scene, the window, the game's context) stays as it is for the life of the
// page. Leaving unwinds past every call with an exception handler, and Emscripten's
// exceptions then move the stack pointer back above the frames of Run's callers, where the
// next call from the page (a frame, an input event) would write over them; so once main has
// returned, the stack pointer goes back below them, for good.
std::int64_t GameLoop::Run(std::int64_t maxFrames) {
  struct Running {
    GameLoop* loop;
    std::int64_t maxFrames;
    std::int64_t frames;
  };
  static Running running;
  running = {this, maxFrames, 0};
  EM_ASM({ addOnPostRun(function() { stackRestore($0); }); }, emscripten_stack_get_current());
  emscripten_set_main_loop_arg(
      [](void* state) {
        Running& run = *static_cast<Running*>(state);
        GameLoop& loop = *run.loop;
        if (loop.RunEnds(run.frames, run.maxFrames)) {
          emscripten_cancel_main_loop();
          loop.EndRun();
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
