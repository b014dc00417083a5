#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reading the files the game is handed (a script, the settings, assets): only a regular file
// of a bounded size is read. A folder, a named pipe, a device or a socket is refused without
// waiting on it (it is opened without blocking and looked at before any read), and so is a
// file larger than its reader allows, having read no more than one byte past the limit.
//
// Errors are IOExceptions whose message is one sentence: `what` (such as "The play script"),
// the path and what is wrong ("is a folder, not a regular file", "is larger than 1 MiB").
class RegularFile {
 public:
  // The bytes of `file`; a missing file is an error.
  static std::string Read(const std::filesystem::path& file, std::size_t maxLength, std::string_view what);
  // As Read, but nothing when nothing has the name (a symbolic link to nothing is an error).
  static std::optional<std::string> ReadIfPresent(const std::filesystem::path& file, std::size_t maxLength,
                                                  std::string_view what);
  // Whether a regular file has the name, reading none of it: false when nothing has it; an
  // error when something else does.
  static bool Exists(const std::filesystem::path& file, std::string_view what);
  // "a folder", "a named pipe", "a socket" or "a device" when the path, its links followed,
  // names one; nothing for a regular file, for nothing at all, or when it cannot be looked at.
  static std::optional<std::string> OtherKind(const std::filesystem::path& path);

  // "1 MiB", "64 KiB", "100 bytes": a limit as the messages show it.
  static std::string LengthText(std::size_t length);
};

}  // namespace platform
