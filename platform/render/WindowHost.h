#pragma once

#include <cstdint>

namespace platform {

// Where the window's host makes a difference: a desktop's window manager, or the page whose
// canvas the window is in a browser.
class WindowHost {
 public:
  // SDL's window flags for the game's window: resizable, and in a page drawn at the device's
  // pixel ratio.
  static std::uint32_t WindowFlags();
  // Whether the host runs frames at its own pace (a browser), so that no cap should.
  static bool PacesFrames();
  // After the `count`th frame was shown: a page publishes it for its scripts (gpFrames).
  static void FrameShown(std::int64_t count);
};

}  // namespace platform
