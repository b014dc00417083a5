#include "platform/render/WindowHost.h"

#include <SDL.h>

#include "platform/system/PageState.h"

namespace platform {

// Resizable: SDL then keeps the canvas at the size the page gives it (web/shell), times the
// device's pixel ratio.
std::uint32_t WindowHost::WindowFlags() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

bool WindowHost::PacesFrames() { return true; }

void WindowHost::FrameShown(std::int64_t count) { PageState::Set("gpFrames", count); }

}  // namespace platform
