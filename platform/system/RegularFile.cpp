/*
 * Opens a path for reading and goes on only if the open descriptor is a regular file. Read,
 * ReadIfPresent and Exists share OpenRegular and differ in what a missing name means; the first
 * two then read through ReadOpened, under the caller's limit. OtherKind stands apart: it looks
 * without opening and returns a kind instead of throwing.
 */
#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/system/FileDescriptor.h"

namespace platform {
namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = KiB * KiB;

// Never returns, which is why callers need no return after it.
[[noreturn]] void Refuse(std::string_view what, const std::filesystem::path& file, const std::string& reason) {
  throw IOException(std::string(what) + " " + file.string() + " " + reason + ".");
}

// "a folder", "a named pipe", "a socket", "a device"; nothing for a regular file or another kind.
std::optional<std::string> KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return std::nullopt;
}

std::string KindOf(mode_t mode) {
  const std::optional<std::string> kind = KindName(mode);
  return kind ? "is " + *kind + ", not a regular file" : "is not a regular file";
}

// The open regular file of the name; nothing when nothing has the name and `missingAllowed`.
std::optional<int> OpenRegular(const std::filesystem::path& file, std::string_view what, bool missingAllowed,
                               struct stat& status) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer, for good if none comes.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    // Saved at once, because the lstat below may overwrite errno.
    const int error = errno;
    struct stat link {};
    // open follows links and gives ENOENT for a dangling one too; lstat does not follow, so its
    // success means that the name itself exists.
    if (error == ENOENT && lstat(file.c_str(), &link) == 0) Refuse(what, file, "is a symbolic link to nothing");
    if (error == ENOENT && missingAllowed) return std::nullopt;
    // ENOTDIR, where a parent in the path is not a folder, is refused even when a missing file is
    // allowed.
    if (error == ENOENT || error == ENOTDIR) Refuse(what, file, "does not exist");
    Refuse(what, file, std::string("cannot be read: ") + std::strerror(error));
  }
  // Asking the descriptor, not the path, ties the answer to the file that will be read, even if
  // the name is given to another meanwhile.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const mode_t mode = status.st_mode;
    close(descriptor);
    Refuse(what, file, KindOf(mode));
  }
  return descriptor;
}

std::optional<std::string> ReadOpened(const std::filesystem::path& file, std::size_t maxLength, std::string_view what,
                                      bool missingAllowed) {
  struct stat status {};
  const std::optional<int> opened = OpenRegular(file, what, missingAllowed, status);
  if (!opened) return std::nullopt;
  const FileDescriptor descriptor(*opened);
  const std::string tooLarge = "is larger than " + RegularFile::LengthText(maxLength);
  // Refuses by the reported size before reading anything; the loop below enforces the limit again
  // on the bytes that really arrive.
  if (static_cast<std::size_t>(status.st_size) > maxLength) Refuse(what, file, tooLarge);
  // The file may grow while it is read: one byte past the limit is all that is ever read.
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 64 * KiB> chunk;
  while (text.size() <= maxLength) {
    // With a limit of 100000, the first read asks for up to 65536 bytes and, if filled, the next
    // for 34465. Reaching 100001 ends the loop and refuses the file.
    const std::size_t wanted = std::min(chunk.size(), maxLength + 1 - text.size());
    const ssize_t got = read(descriptor.Get(), chunk.data(), wanted);
    // A signal interrupted the read before any byte came, so it is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Refuse(what, file, std::string("cannot be read: ") + std::strerror(errno));
    // End of file; the loop condition ensures that the text is within the limit here.
    if (got == 0) return text;
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
  Refuse(what, file, tooLarge);
}

}  // namespace

std::string RegularFile::Read(const std::filesystem::path& file, std::size_t maxLength, std::string_view what) {
  // The dereference holds because, with a missing file not allowed, ReadOpened either returns text
  // or throws.
  return *ReadOpened(file, maxLength, what, false);
}

std::optional<std::string> RegularFile::ReadIfPresent(const std::filesystem::path& file, std::size_t maxLength,
                                                      std::string_view what) {
  return ReadOpened(file, maxLength, what, true);
}

bool RegularFile::Exists(const std::filesystem::path& file, std::string_view what) {
  struct stat status {};
  const std::optional<int> opened = OpenRegular(file, what, true, status);
  if (!opened) return false;
  const FileDescriptor descriptor(*opened);
  return true;
}

std::optional<std::string> RegularFile::OtherKind(const std::filesystem::path& path) {
  struct stat status {};
  // What cannot be looked at is for the caller's own access to report.
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // stat followed any links, so a link to a folder counts as a folder.
  return KindName(status.st_mode);
}

std::string RegularFile::LengthText(std::size_t length) {
  // A larger unit is used only when it divides exactly: 1048576 is "1 MiB", 1572864 is "1536 KiB"
  // and 1500 is "1500 bytes".
  if (length >= MiB && length % MiB == 0) return std::to_string(length / MiB) + " MiB";
  if (length >= KiB && length % KiB == 0) return std::to_string(length / KiB) + " KiB";
  return std::to_string(length) + (length == 1 ? " byte" : " bytes");
}

}  // namespace platform
