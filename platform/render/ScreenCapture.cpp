/*
 * Takes screenshots by drawing the scene again into an off-screen texture and reading it back;
 * CaptureScreenshot saves what Capture returns as a PNG.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Png.h"
#include "platform/render/RenderTexture.h"
#include "platform/system/DataFolder.h"

namespace platform {

Image ScreenCapture::Capture(Scene& scene, int superSize) {
  // Zero and negative factors count as 1; a factor of 2 on an 800 x 600 screen gives 1600 x 1200
  // pixels.
  const int factor = std::max(1, superSize);
  RenderTexture target(Screen::Width() * factor, Screen::Height() * factor);
  target.GetCanvas().Draw(scene, Camera::FindMain(scene));
  return target.ReadPixels();
}

std::filesystem::path ScreenCapture::CaptureScreenshot(Scene& scene, const std::filesystem::path& file, int superSize) {
  const Image image = Capture(scene, superSize);
  const std::filesystem::path path = file.is_absolute() ? file : scene.GetContext().Get<DataFolder>().Path() / file;
  // Folders that already exist are no error here.
  std::filesystem::create_directories(path.parent_path());
  Png::Write(path, image);
  return path;
}

}  // namespace platform
