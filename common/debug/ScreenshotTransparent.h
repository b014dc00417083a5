#pragma once

#include <filesystem>

#include "common/runtime/Script.h"

namespace common {

// On an object with a camera: when S goes down, draws the camera's view into an image of
// Width x Height pixels, keeping what the camera's background leaves transparent, and saves
// it as a PNG at ScreenShotName(Width, Height). A second one within the same second gets a
// counter ("..._09-05-07-1.png") instead of replacing the first. One that cannot be written
// is a warning in the log.
class ScreenshotTransparent : public Script {
 public:
  int Width = 1920;
  int Height = 1280;

  // "<data folder>/Screenshot_<width>x<height>_<yyyy-MM-dd_HH-mm-ss>.png" at the local time.
  std::filesystem::path ScreenShotName(int width, int height) const;

  void Update() override;

 private:
  void Take();
};

}  // namespace common
