#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Image.h"

namespace platform {

// PNG files of images, with their alpha.
class Png {
 public:
  static std::vector<std::uint8_t> Encode(const Image& image);
  // Writes the PNG of `image` to `file`; throws IOException when it cannot.
  static void Write(const std::filesystem::path& file, const Image& image);
  // Reads a PNG file; throws IOException when it cannot.
  static Image Read(const std::filesystem::path& file);
};

}  // namespace platform
