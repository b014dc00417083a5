/*
 * Saves what the object's own camera sees as a PNG of a chosen size, independent of the screen's.
 * Update watches the key and calls Take, which points the camera at an off-screen target, renders
 * once, gives the camera back to the screen and only then reads the pixels and writes the file.
 */
#include "common/debug/ScreenshotTransparent.h"

#include "common/time/LocalClock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderTexture.h"
#include "platform/system/DataFolder.h"
#include "platform/system/NewFile.h"
#include "platform/text/CompositeFormat.h"

namespace common {
namespace {

// Points a camera at a render target for as long as it lives, then at the screen again.
class TargetScope {
 public:
  // Hands over a bare pointer, so the target must outlive this scope.
  TargetScope(platform::Camera& camera, platform::RenderTexture& target) : _camera(camera) {
    _camera.SetTargetTexture(&target);
  }
  // Runs also when Render throws, so the camera is not left pointing at a destroyed target.
  ~TargetScope() { _camera.SetTargetTexture(nullptr); }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  platform::Camera& _camera;
};

}  // namespace

std::filesystem::path ScreenshotTransparent::ScreenShotName(int width, int height) const {
  const platform::DateTime now = LocalClock::Now();
  // Zero-padded fields, largest unit first, make the names sort by time: month 3 becomes "03".
  // Hyphens stand where a time would have colons.
  const std::string time = platform::Format(platform::Culture::Invariant(), "{0:D4}-{1:D2}-{2:D2}_{3:D2}-{4:D2}-{5:D2}",
                                            now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
  return platform::Format(platform::Culture::Invariant(), "{0}/Screenshot_{1}x{2}_{3}.png",
                          GetScene().GetContext().Get<platform::DataFolder>().Path().string(), width, height, time);
}

void ScreenshotTransparent::Update() {
  if (!GetInput().GetKeyDown(platform::KeyCode::S)) return;
  // As the screen's screenshot does: one line, no stack trace.
  try {
    Take();
  } catch (const platform::IOException& error) {
    platform::Log::Warning(std::string("The transparent screenshot was not saved: ") + error.what());
  }
}

void ScreenshotTransparent::Take() {
  platform::Camera& camera = Require<platform::Camera>("camera");
  platform::RenderTexture target(Width, Height);
  {
    // The target is declared outside this block because it is still read after the camera has let
    // go of it.
    const TargetScope drawing(camera, target);
    camera.Render();
  }
  const std::filesystem::path path =
      platform::NewFile::Write(ScreenShotName(Width, Height), platform::Png::Encode(target.ReadPixels()));
  platform::Log::Info(platform::Format("Took screenshot to: {0}", path.string()));
}

}  // namespace common
