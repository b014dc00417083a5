/*
 * Turns a press of S into a PNG file. Update watches the key and calls Take, which captures the
 * scene, encodes the image, writes it and logs the path. A failed write ends in Update as one
 * warning, while a direct caller of Take gets the exception.
 */
#include "common/debug/Screenshot.h"

#include "common/codecs/Md5.h"
#include "common/time/LocalClock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenCapture.h"
#include "platform/system/DataFolder.h"
#include "platform/system/NewFile.h"
#include "platform/text/Culture.h"

namespace common {

void Screenshot::Update() {
  if (!GetInput().GetKeyDown(platform::KeyCode::S)) return;
  // A folder that takes no file is the player's to see to: one line says so, no stack trace.
  try {
    Take();
  } catch (const platform::IOException& error) {
    platform::Log::Warning(std::string("The screenshot was not saved: ") + error.what());
  }
}

std::filesystem::path Screenshot::Take() {
  // A culture's date text may hold slashes or colons, so its hash serves as the file name.
  const std::string name = Md5::Encode(LocalClock::Now().ToGeneralText(platform::Culture::Current())) + ".png";
  const platform::Image image = platform::ScreenCapture::Capture(GetScene(), SuperSize);
  // The path comes from the write, since a name already taken gets a counter.
  const std::filesystem::path path = platform::NewFile::Write(
      GetScene().GetContext().Get<platform::DataFolder>().Path() / "screenshots" / name, platform::Png::Encode(image));
  platform::Log::Info(path.string());
  return path;
}

}  // namespace common
