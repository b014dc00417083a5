/*
 * Creates a file under the first name that nothing else holds and writes all the bytes to it. Each
 * candidate is claimed by the open call itself, not by an earlier check, and only a name collision
 * leads to the next one.
 */
#include "platform/system/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

std::filesystem::path Numbered(const std::filesystem::path& wanted, int counter) {
  if (counter == 0) return wanted;
  std::filesystem::path numbered = wanted;
  // The counter goes before the extension: "shot.png" with counter 2 becomes "shot-2.png".
  numbered.replace_filename(wanted.stem().string() + "-" + std::to_string(counter) + wanted.extension().string());
  return numbered;
}

IOException Failure(const std::filesystem::path& file, int error) {
  return IOException("The file " + file.string() + " could not be written: " + std::strerror(error) + ".");
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of nothing sets no errno, so one is supplied for the caller's message.
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path NewFile::Write(const std::filesystem::path& wanted, std::span<const std::uint8_t> bytes) {
  std::error_code ignored;
  // An error here is dropped because the open below then fails and reports the reason.
  if (wanted.has_parent_path()) std::filesystem::create_directories(wanted.parent_path(), ignored);
  for (int counter = 0; counter <= MaxCounter; ++counter) {
    const std::filesystem::path file = Numbered(wanted, counter);
    // Created here or not at all: O_EXCL fails on any existing name, a link included.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      throw Failure(file, errno);
    }
    bool written = WriteAll(descriptor, bytes);
    // Saved at once, since close and remove may change errno.
    int error = written ? 0 : errno;
    // Some file systems report a failed write only at close; an earlier write error keeps
    // precedence.
    if (close(descriptor) != 0 && written) {
      written = false;
      error = errno;
    }
    if (written) return file;
    std::filesystem::remove(file, ignored);
    throw Failure(file, error);
  }
  throw IOException("Every name from " + wanted.string() + " to " + Numbered(wanted, MaxCounter).string() +
                    " is taken.");
}

}  // namespace platform
