/*
 * Answers for a desktop: a resizable window, unpaced frames, and shown frames ignored.
 */
#include "platform/render/WindowHost.h"

#include <SDL.h>

namespace platform {

std::uint32_t WindowHost::WindowFlags() { return SDL_WINDOW_RESIZABLE; }

bool WindowHost::PacesFrames() { return false; }

void WindowHost::FrameShown(std::int64_t) {}

}  // namespace platform
