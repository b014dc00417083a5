#pragma once

#include <optional>

namespace platform {

class Input;

// Reads SDL's event queue once a frame: keys (arrows, Escape and the Android back key, S,
// back-quote, F11, space, return), the primary pointer from the mouse's left button or the
// first finger down (touch screens send both; the mouse copy of a touch is ignored), and game
// controllers, opened as they are plugged in, mapped onto keys: d-pad and shoulder buttons to
// the arrows, B to Escape, A to Return. What concerns the window is handed back.
class SdlInput {
 public:
  struct WindowEvents {
    bool closeRequested = false;
    // Sent to the background or minimised (true), back (false).
    std::optional<bool> paused;
    bool resized = false;
  };

  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Writes this frame's events into `input`; pointer positions are turned into pixels from
  // the bottom-left of a window of `width` x `height` pixels, whose mouse events count in
  // points of `pixelsPerPoint` pixels (1 on the desktop; a page's device pixel ratio).
  WindowEvents Poll(Input& input, int width, int height, float pixelsPerPoint);

 private:
  std::optional<long long> _finger;
};

}  // namespace platform
