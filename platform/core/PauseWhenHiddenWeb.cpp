#include "platform/core/PauseWhenHidden.h"

#include <emscripten/emscripten.h>

#include "platform/core/GameLoop.h"

namespace platform {
namespace {

// The loop that the page's visibility pauses; the browser's events and the loop both run on
// its main thread.
GameLoop* g_loop = nullptr;

}  // namespace

PauseWhenHidden::PauseWhenHidden(GameLoop& loop) { g_loop = &loop; }

PauseWhenHidden::~PauseWhenHidden() { g_loop = nullptr; }

}  // namespace platform

// Called by web/services/page.js when the page is hidden (1) or shown again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void gpPageHidden(int hidden) {
  if (platform::g_loop) platform::g_loop->SetApplicationPaused(hidden != 0);
}
