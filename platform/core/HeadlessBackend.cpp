/*
 * Feeds the game loop scripted input and injected frame times without a display.
 */
#include "platform/core/HeadlessBackend.h"

#include <SDL.h>

#include <utility>

namespace platform {

HeadlessBackend::HeadlessBackend(double frameSeconds) : _frameSeconds(frameSeconds) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

Backend::Events HeadlessBackend::PollInput(Input& input) {
  _script.Poll(input);
  // Exchanged for the empty state, so a request is reported in one frame only.
  return {std::exchange(_closeRequested, false), std::exchange(_pause, std::nullopt)};
}

}  // namespace platform
