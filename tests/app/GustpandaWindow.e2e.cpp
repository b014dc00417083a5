#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/Image.h"
#include "platform/render/Png.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The whole program in its window, from start-up to quitting, as a player meets it: the menu,
// a run with a dodge, a pause, the run aborted, and back at the menu the game is closed. In a
// sanitizer build this is the run that checks the window's start and shut-down in the real
// program (a report aborts it).
TEST(GustpandaWindow, PlaysARunFromTheMenuAndQuitsCleanly) {
  const gptest::TempFolder folder;
  const std::filesystem::path shot = folder / "run.png";
  const std::filesystem::path script = folder.Write("play.txt",
                                                    "0 seed 5\n"
                                                    "1.5 key Return\n"
                                                    "4 key Left\n"
                                                    "4.5 shot " +
                                                        shot.string() +
                                                        "\n"
                                                        "5 key Space\n"
                                                        "5.5 key Space\n"
                                                        "6 key Escape\n"
                                                        "9 quit\n");
  const gptest::ProcessResult result = gptest::RunProcess(
      {GP_BINARY_DIR "/gustpanda", "--data-dir", folder.Path().string(), "--script", script.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  const platform::Image run = platform::Png::Read(shot);
  ASSERT_EQ(run.Width(), 540);
  const platform::Vector2 heart = platform::UIRoot::UIToScreen({-231, 432});
  const platform::Color red = run.GetPixel(static_cast<int>(heart.x), run.Height() - 1 - static_cast<int>(heart.y));
  EXPECT_GT(red.r, 0.8f) << "the first heart of the run";
  EXPECT_LT(red.g, 0.4f);
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite")) << "the profile is stored on quitting";
}

// A script's screenshot that cannot be written fails the run, so that a caller never takes a
// missing picture for a made one.
TEST(GustpandaWindow, FailsWhenAScriptedShotCannotBeWritten) {
  const gptest::TempFolder folder;
  const std::filesystem::path shot = folder / "no-such-folder" / "menu.png";
  const std::filesystem::path script = folder.Write("play.txt", "0.5 shot " + shot.string() + "\n1 quit\n");
  const gptest::ProcessResult result = gptest::RunProcess(
      {GP_BINARY_DIR "/gustpanda", "--data-dir", folder.Path().string(), "--script", script.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("1 of the script's screenshots could not be written"), std::string::npos) << result.err;
}

}  // namespace
