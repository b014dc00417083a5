#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

// Pixels in memory, 8 bits per channel in the order red, green, blue, alpha; row 0 is the top.
class Image {
 public:
  Image() = default;
  // Transparent black.
  Image(int width, int height);

  // A copy of `height` rows of RGBA pixels, each row `pitch` bytes after the one before.
  static Image FromRows(int width, int height, const void* pixels, int pitch);

  int Width() const noexcept { return _width; }
  int Height() const noexcept { return _height; }
  // Four bytes per pixel, rows from the top.
  const std::vector<std::uint8_t>& Bytes() const noexcept { return _bytes; }
  std::vector<std::uint8_t>& MutableBytes() noexcept { return _bytes; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Lays `source`, scaled by `scale` (each target pixel averages the source pixels it
  // covers), over this image with its top-left corner at (left, top). Parts outside are cut.
  void Draw(const Image& source, int left, int top, float scale = 1);

 private:
  std::size_t Offset(int x, int y) const;

  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace platform
