#pragma once

#include <filesystem>

#include "platform/base/Image.h"

namespace platform {

class Scene;

// Screenshots of the screen as the game draws it.
class ScreenCapture {
 public:
  // Draws `scene` once more, as its main camera shows it on a screen `superSize` (at least 1)
  // times the current one, and returns the pixels.
  static Image Capture(Scene& scene, int superSize = 1);
  // Capture written as a PNG to `file` (a relative name lies in the data folder), replacing
  // any file there. Returns where it was written; throws IOException when it cannot be.
  static std::filesystem::path CaptureScreenshot(Scene& scene, const std::filesystem::path& file, int superSize = 1);
};

}  // namespace platform
