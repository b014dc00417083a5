/*
 * Checks how text resources are looked up by name and how the assets folder is chosen. The fixture
 * points the process-wide assets folder at a temporary one holding two small files, and puts the
 * former setting back afterwards. The last test leaves that setting alone: it passes paths to
 * AssetsFolderFor and compares the folder that comes back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "tests/support/TempFolder.h"

namespace {

class TextResources : public testing::Test {
 protected:
  void SetUp() override {
    // Saved first, because the setting outlives the test and others may depend on it.
    _assets = platform::Resources::AssetsFolder();
    // The process id keeps test processes that run at the same time out of each other's folder.
    _folder = std::filesystem::temp_directory_path() / ("gp-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_folder / "Localization");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(_folder / "Localization" / "Common.csv") << "KEY,English\n";
    std::ofstream(_folder / "Notes.txt") << "notes";
    platform::Resources::SetAssetsFolder(_folder);
  }
  void TearDown() override {
    platform::Resources::SetAssetsFolder(_assets);
    std::filesystem::remove_all(_folder);
  }
  std::filesystem::path _assets;
  std::filesystem::path _folder;
};

TEST_F(TextResources, AreFoundByPathOrByName) {
  EXPECT_EQ(platform::Resources::LoadText("Localization/Common"), "KEY,English\n");
  // The bare name is enough, though the file lies in a subfolder.
  EXPECT_EQ(platform::Resources::LoadText("Common"), "KEY,English\n");
  EXPECT_EQ(platform::Resources::LoadText("Notes"), "notes");
}

TEST_F(TextResources, RefuseMissingAmbiguousAndOutsideNames) {
  // Now "Notes" fits both Notes.txt and Notes.md, and the load is refused rather than one of them
  // picked.
  std::ofstream(_folder / "Notes.md") << "other";
  EXPECT_THROW(platform::Resources::LoadText("Notes"), platform::IOException);
  EXPECT_THROW(platform::Resources::LoadText("Missing"), platform::IOException);
  EXPECT_THROW(platform::Resources::LoadText("../etc/passwd"), platform::IOException);
  EXPECT_THROW(platform::Resources::LoadText("/etc/passwd"), platform::IOException);
  EXPECT_THROW(platform::Resources::LoadText(""), platform::IOException);
}

// A named pipe is no text resource, and a text beyond the limit is refused when read.
TEST_F(TextResources, AreRegularFilesWithinTheLimit) {
  // Asserted, since without the pipe the load would throw for a missing file and prove nothing.
  ASSERT_EQ(mkfifo((_folder / "Pipe.txt").c_str(), 0600), 0);
  EXPECT_THROW(platform::Resources::LoadText("Pipe"), platform::IOException);
  // A text of exactly the limit loads; one character more is refused.
  std::ofstream(_folder / "Full.txt") << std::string(platform::Resources::MaxTextLength, 'x');
  EXPECT_EQ(platform::Resources::LoadText("Full").size(), platform::Resources::MaxTextLength);
  std::ofstream(_folder / "Over.txt") << std::string(platform::Resources::MaxTextLength + 1, 'x');
  EXPECT_THROW(platform::Resources::LoadText("Over"), platform::IOException);
}

TEST_F(TextResources, AMissingAssetsFolderIsOneErrorNamingIt) {
  EXPECT_NO_THROW(platform::Resources::CheckAssetsFolder());
  platform::Resources::SetAssetsFolder(_folder / "gone");
  try {
    platform::Resources::CheckAssetsFolder();
    // Reached only when the check did not throw.
    ADD_FAILURE();
  } catch (const platform::IOException& error) {
    EXPECT_EQ(std::string(error.what()),
              "The assets folder " + (_folder / "gone").string() + " is not a folder that exists.");
  }
}

// A null or empty configured path means no setting. The executable is relative to the test's root,
// and so is the folder found, unless a setting was given.
struct AssetsCase {
  const char* configured;
  const char* executable;
  const char* found;
};

TEST(Resources, TheAssetsFolderIsTheSettingElseBesideTheInstalledProgramElseTheSourceTree) {
  const gptest::TempFolder root;
  std::filesystem::create_directories(root / "usr/share/gustpanda");
  std::filesystem::create_directories(root / "deb/usr/share/games/gustpanda");
  std::filesystem::create_directories(root / "both/share/gustpanda");
  std::filesystem::create_directories(root / "both/share/games/gustpanda");
  std::filesystem::create_directories(root / "src/assets");
  std::filesystem::create_directories(root / "build");
  // A folder under share beside the program's own directory wins over the source tree, and share
  // itself wins over share/games where both exist. The build directories have no such neighbour
  // and fall back to src/assets.
  const AssetsCase cases[] = {
      {"/opt/assets", "usr/bin/gustpanda", "/opt/assets"},
      {"", "usr/bin/gustpanda", "usr/share/gustpanda"},
      {nullptr, "usr/bin/gustpanda", "usr/share/gustpanda"},
      {nullptr, "deb/usr/games/gustpanda", "deb/usr/share/games/gustpanda"},
      {nullptr, "both/games/gustpanda", "both/share/gustpanda"},
      {nullptr, "build/gustpanda", "src/assets"},
      {nullptr, "build/tests/gustpanda_tests", "src/assets"},
  };
  for (const AssetsCase& c : cases) {
    SCOPED_TRACE(c.executable);
    // A configured path is expected back unchanged; the null test must come before the
    // dereference.
    const std::filesystem::path expected = c.configured && *c.configured ? c.found : root / c.found;
    EXPECT_EQ(platform::Resources::AssetsFolderFor(c.configured, root / c.executable, root / "src/assets"), expected);
  }
  EXPECT_EQ(platform::Resources::AssetsFolderFor(nullptr, root / "opt/bin/gustpanda", root / "gone"),
            root / "opt/share/gustpanda")
      << "with neither folder there, the place an installed program would have";
}

}  // namespace
