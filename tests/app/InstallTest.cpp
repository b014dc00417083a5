/*
 * Installs the built game with cmake into a temporary prefix and checks the result from outside:
 * first the files below the prefix, then the installed program itself, run headless before and
 * after the prefix moves. Both tests begin with Install, which needs a finished build in
 * GP_BINARY_DIR; RunInstalled then starts the copy below the prefix, not the one in the build
 * folder. The tests share no state, since each makes its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128};

gptest::ProcessResult Install(const fs::path& prefix) {
  return gptest::RunProcess({"cmake", "--install", GP_BINARY_DIR, "--prefix", prefix.string()});
}

// The installed game, started headless in `workingFolder`, without an assets setting.
gptest::ProcessResult RunInstalled(const fs::path& prefix, const fs::path& workingFolder, const fs::path& data) {
  // env changes the variable and the folder for the child alone, so a GUSTPANDA_ASSETS set in the
  // shell that runs the tests cannot decide where the assets are found.
  return gptest::RunProcess({"env", "-u", "GUSTPANDA_ASSETS", "-C", workingFolder.string(),
                             (prefix / "bin/gustpanda").string(), "--headless", "--frames", "30", "--data-dir",
                             data.string()});
}

TEST(Install, ThePrefixHoldsTheProgramItsAssetsAMenuEntryIconsAndDocumentation) {
  const gptest::TempFolder folder;
  const fs::path prefix = folder / "prefix";
  const gptest::ProcessResult installed = Install(prefix);
  ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;

  EXPECT_NE(fs::status(prefix / "bin/gustpanda").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(gptest::ReadFileBytes(prefix / "share/gustpanda/Localization/Common.csv"),
            gptest::ReadFileBytes(GP_SOURCE_DIR "/assets/Localization/Common.csv"));
  for (const int size : IconSizes) {
    SCOPED_TRACE(size);
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const platform::Image icon = platform::Png::Read(prefix / "share/icons/hicolor" / name / "apps/gustpanda.png");
    EXPECT_EQ(icon.Width(), size);
    EXPECT_EQ(icon.Height(), size);
    EXPECT_EQ(icon.GetPixel(0, 0).a, 0) << "a transparent corner";
    // For size 22 this is pixel (11, 11); an icon that is blank or wholly transparent fails here
    // although its size is right.
    EXPECT_GT(icon.GetPixel(size / 2, size / 2).a, 0.9f) << "the panda in the middle";
  }

  for (const char* file : {"share/man/man6/gustpanda.6.gz", "share/metainfo/io.github.gustpanda.GustPanda.metainfo.xml",
                           "share/doc/gustpanda/copyright", "share/doc/gustpanda/changelog.gz"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }

  const fs::path entry = prefix / "share/applications/gustpanda.desktop";
  const std::string text = gptest::ReadFileBytes(entry);
  // The newlines at both ends make this match a whole line. The path must be the one given at
  // install time, in quotes.
  EXPECT_NE(text.find("\nExec=\"" + (prefix / "bin/gustpanda").string() + "\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=gustpanda\n"), std::string::npos) << text;
  const gptest::ProcessResult validated = gptest::RunProcess({"desktop-file-validate", entry.string()});
  EXPECT_EQ(validated.exitCode, 0);
  // The validator can exit with 0 and still print warnings or hints, so its output must be empty
  // too.
  EXPECT_EQ(validated.out + validated.err, "") << "no error, warning or hint";
}

TEST(Install, TheInstalledGameFindsItsAssetsBesideItselfWhereverThePrefixIs) {
  const gptest::TempFolder folder;
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  ASSERT_EQ(Install(folder / "prefix").exitCode, 0);

  const gptest::ProcessResult first = RunInstalled(folder / "prefix", elsewhere, folder / "data");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  // The comma ends the path, so a longer folder name that merely begins the same does not match.
  EXPECT_NE(first.err.find("Assets in " + (folder / "prefix/share/gustpanda").string() + ","), std::string::npos)
      << first.err;

  // After the rename the first path no longer exists, so a program that kept the path of its
  // installation would fail the second run.
  fs::rename(folder / "prefix", folder / "moved");
  const gptest::ProcessResult moved = RunInstalled(folder / "moved", elsewhere, folder / "data");
  EXPECT_EQ(moved.exitCode, 0) << moved.err;
  EXPECT_NE(moved.err.find("Assets in " + (folder / "moved/share/gustpanda").string() + ","), std::string::npos)
      << moved.err;
  EXPECT_TRUE(fs::is_regular_file(folder / "data/prefs.sqlite"));
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written to the working folder";
}

}  // namespace
