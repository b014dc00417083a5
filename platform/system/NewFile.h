#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// Files that are written once and never over another one.
class NewFile {
 public:
  // Names tried after `wanted` itself: "<stem>-1<extension>" up to this counter.
  static constexpr int MaxCounter = 9999;

  // Writes `bytes` to `wanted` or, when a file of that name exists, to the first free name of
  // "<stem>-1<extension>", "<stem>-2<extension>" ... beside it, creating the folder when it is
  // missing. An existing file is never touched. Returns the path written; throws IOException
  // when no file could be written (a partly written one is removed).
  static std::filesystem::path Write(const std::filesystem::path& wanted, std::span<const std::uint8_t> bytes);
};

}  // namespace platform
