/*
 * Takes screenshots with both components in a temporary data folder and checks the files, their
 * names and the log. The S key triggers them, and a fixed clock and culture make the names
 * predictable: Screenshot uses an MD5 of the local time as text, ScreenshotTransparent the size
 * and time. Because the clock stands still, names collide on purpose, which exercises the numbered
 * suffixes. The last test makes the folder unusable and expects warnings only.
 */
#include "common/debug/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/debug/ScreenshotTransparent.h"
#include "common/time/LocalClock.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/system/DataFolder.h"
#include "platform/text/Culture.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using common::LocalClock;
using common::Screenshot;
using common::ScreenshotTransparent;
using platform::DateTime;
using Names = std::set<std::string>;

// 2026-12-18 09:05:07 local time, in the English culture's general form "12/18/2026 9:05:07 AM".
constexpr const char* Md5OfTheMoment = "D97C807C5AB499109FF55F5949B42DF0";

// The temporary folder is declared first, so it is removed only after the world that writes into
// it is gone.
struct ScreenshotTest : ::testing::Test {
  gptest::TempFolder data;
  gptest::LogCapture log;
  gptest::HeadlessWorld world;

  ScreenshotTest() {
    world.scene.GetContext().Get<platform::DataFolder>().Set(data.Path());
    // The hashed text is the time in the culture's general form, so another culture would give
    // another file name.
    platform::Culture::SetCurrent(platform::Culture::English());
    LocalClock::Set([] { return DateTime::FromParts(2026, 12, 18, 9, 5, 7, 0, platform::DateTimeKind::Local); });
  }
  ~ScreenshotTest() override {
    // Clock and culture are shared by the whole process; leaving them set would change the tests
    // that run later.
    LocalClock::Set(nullptr);
    platform::Culture::SetCurrent(platform::Culture::Invariant());
  }

  static Names FilesIn(const std::filesystem::path& folder) {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // Subfolders are skipped, so the "screenshots" folder does not show up among the files of
      // the data folder.
      if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(ScreenshotTest, TheTransparentNameHoldsTheDataFolderTheSizeAndTheLocalTime) {
  const auto& tool = world.scene.CreateObject("Camera").AddComponent<ScreenshotTransparent>();
  EXPECT_EQ(tool.ScreenShotName(1920, 1280).string(),
            data.Path().string() + "/Screenshot_1920x1280_2026-12-18_09-05-07.png");
}

TEST_F(ScreenshotTest, EveryComponentSavesItsOwnFileAndNoneReplacesAnother) {
  auto& camera = world.scene.CreateObject("Camera").AddComponent<platform::Camera>();
  // A clear background is what gives the corner pixel its alpha of 0 further down.
  camera.SetBackgroundColor(platform::Color::Clear());
  auto& transparent = camera.Owner().AddComponent<ScreenshotTransparent>();
  transparent.Width = 64;
  transparent.Height = 32;
  world.scene.CreateObject("Shot A").AddComponent<Screenshot>();
  // Both Screenshot components work out the same name in the same second, so one of them has to
  // move on to "-1".
  world.scene.CreateObject("Shot B").AddComponent<Screenshot>();
  const std::string md5 = Md5OfTheMoment;
  const std::string transparentName = "Screenshot_64x32_2026-12-18_09-05-07";

  world.Input().Tap(platform::KeyCode::S);
  world.Frames(2);
  EXPECT_EQ(FilesIn(data.Path() / "screenshots"), (Names{md5 + ".png", md5 + "-1.png"}));
  EXPECT_EQ(FilesIn(data.Path()), Names{transparentName + ".png"});
  EXPECT_TRUE(log.Contains("Took screenshot to: " + (data / (transparentName + ".png")).string()));
  EXPECT_TRUE(log.Contains((data.Path() / "screenshots" / (md5 + "-1.png")).string()));

  // The plain screenshot has the size of the screen, whereas the transparent one takes its own
  // Width and Height.
  const platform::Image screen = platform::Png::Read(data.Path() / "screenshots" / (md5 + ".png"));
  EXPECT_EQ(screen.Width(), 540);
  EXPECT_EQ(screen.Height(), 960);
  const platform::Image image = platform::Png::Read(data / (transparentName + ".png"));
  EXPECT_EQ(image.Width(), 64);
  EXPECT_EQ(image.Height(), 32);
  EXPECT_EQ(image.GetPixel(0, 0).a, 0) << "the background stays transparent";
  EXPECT_EQ(camera.TargetTexture(), nullptr) << "the camera draws on the screen again";

  // The same second again.
  const std::string first = gptest::ReadFileBytes(data / (transparentName + ".png"));
  world.Input().Tap(platform::KeyCode::S);
  world.Frames(2);
  // Two components and two presses make four files: the plain name, then -1, -2 and -3.
  EXPECT_EQ(FilesIn(data.Path() / "screenshots"),
            (Names{md5 + ".png", md5 + "-1.png", md5 + "-2.png", md5 + "-3.png"}));
  EXPECT_EQ(FilesIn(data.Path()), (Names{transparentName + ".png", transparentName + "-1.png"}));
  EXPECT_EQ(gptest::ReadFileBytes(data / (transparentName + ".png")), first);
}

// A data folder that takes no file: each press is one warning line per component, no stack
// trace, and the game goes on.
TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenIsOneWarning) {
  // An ordinary file stands where the path needs a folder, so "file/data" below it can't be
  // created.
  gptest::WriteFileBytes(data / "file", "not a folder");
  world.scene.GetContext().Get<platform::DataFolder>().Set(data / "file" / "data");
  world.scene.CreateObject("Camera").AddComponent<platform::Camera>().Owner().AddComponent<ScreenshotTransparent>();
  world.scene.CreateObject("Shot").AddComponent<Screenshot>();
  world.Input().Tap(platform::KeyCode::S);
  world.Frames(2);
  EXPECT_EQ(log.Count(platform::LogType::Exception), 0);
  // One warning from each component. The loop below then goes through the whole log, so a further
  // entry of any type would fail it as well.
  ASSERT_EQ(log.Count(platform::LogType::Warning), 2);
  for (const gptest::LogCapture::Entry& entry : log.Entries()) {
    EXPECT_TRUE(entry.message.find("screenshot was not saved: ") != std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
  }
}

}  // namespace
