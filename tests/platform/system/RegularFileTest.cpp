/*
 * Tries the reading of small files against names that hold something else: pipes, folders,
 * devices, broken links and files that are too long. Each case makes its name in a fresh temporary
 * folder, then the same name goes through Read, ReadIfPresent and, when nothing is there, Exists.
 * Refusals are compared as whole sentences, so the wording of the errors is part of what is fixed
 * here.
 */
#include "platform/system/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/base/Exceptions.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::RegularFile;

constexpr std::size_t Limit = 16;

// The reason is the end of the expected message, after the role and the path and without the full
// stop.
struct HostileFile {
  const char* what;
  // Makes the name `file` in `folder`.
  std::function<void(const std::filesystem::path& folder, const std::filesystem::path& file)> make;
  const char* reason;
};

// Each of these is refused at once, with the role and the path in one sentence; none blocks.
TEST(RegularFile, AnythingButARegularFileWithinTheLimitIsRefusedWithoutWaiting) {
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never comes to an end,
  // so a plain open and read would hang on these.
  const HostileFile cases[] = {
      {"a named pipe with no writer", [](auto&, auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
       "is a named pipe, not a regular file"},
      {"a folder", [](auto&, auto& file) { std::filesystem::create_directory(file); },
       "is a folder, not a regular file"},
      {"a link to nothing", [](auto& folder, auto& file) { std::filesystem::create_symlink(folder / "gone", file); },
       "is a symbolic link to nothing"},
      {"a link to a device", [](auto&, auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
       "is a device, not a regular file"},
      {"nothing", [](auto&, auto&) {}, "does not exist"},
      {"a file one byte over", [](auto&, auto& file) { gptest::WriteFileBytes(file, std::string(Limit + 1, 'x')); },
       "is larger than 16 bytes"},
      // Its size says 0: only the bytes read tell.
      {"a file that holds more than its size says",
       [](auto&, auto& file) { std::filesystem::create_symlink("/proc/self/status", file); },
       "is larger than 16 bytes"},
  };
  for (const HostileFile& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::TempFolder folder;
    const std::filesystem::path file = folder / "input";
    c.make(folder.Path(), file);
    try {
      RegularFile::Read(file, Limit, "The input");
      ADD_FAILURE() << "read";
    } catch (const platform::IOException& error) {
      EXPECT_EQ(std::string(error.what()), "The input " + file.string() + " " + c.reason + ".");
    }
    // Only a name with nothing behind it counts as absent and gives an empty result. A link to
    // nothing is still something there, so it throws like the rest.
    const bool nothing = std::string(c.reason) == "does not exist";
    if (nothing) {
      EXPECT_EQ(RegularFile::ReadIfPresent(file, Limit, "The input"), std::nullopt);
      EXPECT_FALSE(RegularFile::Exists(file, "The input"));
    } else {
      EXPECT_THROW(RegularFile::ReadIfPresent(file, Limit, "The input"), platform::IOException);
    }
  }
}

TEST(RegularFile, ReadsAFileUpToTheLimitAlsoThroughALink) {
  const gptest::TempFolder folder;
  // Exactly 16 bytes are still accepted; the case with 17 above is refused.
  const std::string full(Limit, 'x');
  const std::filesystem::path file = folder.Write("full", full);
  std::filesystem::create_symlink(file, folder / "link");
  EXPECT_EQ(RegularFile::Read(file, Limit, "The input"), full);
  EXPECT_EQ(RegularFile::ReadIfPresent(folder / "link", Limit, "The input"), full);
  EXPECT_EQ(RegularFile::Read(folder.Write("empty", ""), Limit, "The input"), "");
  EXPECT_TRUE(RegularFile::Exists(folder / "link", "The input"));
  std::filesystem::create_directory(folder / "folder");
  // Exists does not answer false for a folder: it throws, so a wrong kind of file is not taken for
  // a missing one.
  EXPECT_THROW(RegularFile::Exists(folder / "folder", "The input"), platform::IOException);
}

// A whole multiple is written in its largest unit: 64 * 1024 is 64 KiB, while 1500 is no multiple
// of 1024 and stays in bytes. One byte takes the singular.
TEST(RegularFile, LimitsReadAsTheyAreWritten) {
  EXPECT_EQ(RegularFile::LengthText(std::size_t{1} << 20), "1 MiB");
  EXPECT_EQ(RegularFile::LengthText(std::size_t{3} << 20), "3 MiB");
  EXPECT_EQ(RegularFile::LengthText(64 * 1024), "64 KiB");
  EXPECT_EQ(RegularFile::LengthText(1500), "1500 bytes");
  EXPECT_EQ(RegularFile::LengthText(1), "1 byte");
}

}  // namespace
