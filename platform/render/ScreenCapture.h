#pragma once

#include <filesystem>

namespace platform {

class Scene;

// Screenshots of the screen as the game draws it.
class ScreenCapture {
 public:
  // Draws `scene` once more, as its main camera shows it on a screen `superSize` times the
  // current one, and writes it as a PNG to `file` (a relative name lies in the data folder).
  // Returns where it was written; throws IOException when it cannot be.
  static std::filesystem::path CaptureScreenshot(Scene& scene, const std::filesystem::path& file, int superSize = 1);
};

}  // namespace platform
