/*
 * Checks that writing a new file never replaces something that exists: a number is put into the
 * name until a free one is found, and the path really used is returned. Content is read back at
 * the end to show that earlier files kept theirs.
 */
#include "platform/system/NewFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::NewFile;

// Passes the text on as raw bytes; the result may differ from the wanted path.
std::filesystem::path Write(const std::filesystem::path& wanted, std::string_view text) {
  return NewFile::Write(wanted, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(NewFile, TakesTheFirstFreeNameAndLeavesEveryExistingFileAlone) {
  const gptest::TempFolder folder;
  EXPECT_EQ(Write(folder / "shots/a.png", "one"), folder / "shots/a.png") << "the folder is made";
  EXPECT_EQ(Write(folder / "shots/a.png", "two"), folder / "shots/a-1.png");
  gptest::WriteFileBytes(folder / "shots/a-2.png", "kept");
  // A link to nowhere is a taken name too: nothing is written through it.
  std::filesystem::create_symlink(folder / "elsewhere", folder / "shots/a-3.png");
  EXPECT_EQ(Write(folder / "shots/a.png", "three"), folder / "shots/a-4.png");
  // Without an extension the number simply goes at the end.
  EXPECT_EQ(Write(folder / "notes", "plain"), folder / "notes");
  EXPECT_EQ(Write(folder / "notes", "plain"), folder / "notes-1");

  EXPECT_EQ(gptest::ReadFileBytes(folder / "shots/a.png"), "one");
  EXPECT_EQ(gptest::ReadFileBytes(folder / "shots/a-1.png"), "two");
  EXPECT_EQ(gptest::ReadFileBytes(folder / "shots/a-2.png"), "kept");
  EXPECT_EQ(gptest::ReadFileBytes(folder / "shots/a-4.png"), "three");
  EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

TEST(NewFile, AFolderThatCannotHoldTheFileIsAnIOException) {
  const gptest::TempFolder folder;
  gptest::WriteFileBytes(folder / "taken", "a file, not a folder");
  // The parent "taken" is a regular file, so no folder can be made there.
  EXPECT_THROW(Write(folder / "taken/a.png", "one"), platform::IOException);
}

}  // namespace
