/*
 * Holds the pixel access and alpha compositing for an RGBA byte image. Single pixels go through
 * one bounds-checked byte offset and are converted between bytes and floats from 0 to 1. Drawing
 * maps each target pixel back to a box of source pixels, copies or skips the simple cases as
 * bytes, and blends the rest in floats.
 */
#include "platform/base/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// Rounds to nearest, so 0.5 becomes 127.5 and then 128, and a byte read by GetPixel and written
// back keeps its value.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height) : _width(width), _height(height) {
  if (width < 0 || height < 0) throw ArgumentOutOfRangeException("An image cannot have a negative size.");
  // The cast comes first so that the whole product is computed in size_t, not int.
  _bytes.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

// Padding between rows is dropped: with width 3 and pitch 16, 12 bytes are copied and 4 skipped.
Image Image::FromRows(int width, int height, const void* pixels, int pitch) {
  Image image(width, height);
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    std::memcpy(&image._bytes[row * rowBytes],
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(row) * pitch, rowBytes);
  }
  return image;
}

std::size_t Image::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height)
    throw ArgumentOutOfRangeException("The pixel lies outside the image.");
  return (static_cast<std::size_t>(y) * _width + x) * 4;
}

Color Image::GetPixel(int x, int y) const {
  const std::uint8_t* p = &_bytes[Offset(x, y)];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, const Color& color) {
  std::uint8_t* p = &_bytes[Offset(x, y)];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

void Image::Draw(const Image& source, int left, int top, float scale) {
  const int width = static_cast<int>(source.Width() * scale);
  const int height = static_cast<int>(source.Height() * scale);
  // A negative `top` skips source-side rows: at -3 the loop starts at y = 3, which lands on row 0.
  for (int y = std::max(0, -top); y < height && top + y < _height; ++y) {
    for (int x = std::max(0, -left); x < width && left + x < _width; ++x) {
      // At scale 0.5, x = 1 covers source columns 2 and 3; at scale 2, x = 3 reads column 1 alone.
      const int x0 = static_cast<int>(x / scale),
                x1 = std::min(source.Width(), std::max(x0 + 1, static_cast<int>((x + 1) / scale)));
      const int y0 = static_cast<int>(y / scale),
                y1 = std::min(source.Height(), std::max(y0 + 1, static_cast<int>((y + 1) / scale)));
      if (x1 - x0 == 1 && y1 - y0 == 1) {
        // One source pixel: a clear one leaves the pixel under it, and an opaque one, or one
        // over a clear pixel, replaces it as it is (the blend below gives the same bytes).
        // Text and pictures are mostly such pixels.
        const std::uint8_t* over = &source._bytes[source.Offset(x0, y0)];
        if (over[3] == 0) continue;
        std::uint8_t* under = &_bytes[Offset(left + x, top + y)];
        if (over[3] == 255 || under[3] == 0) {
          std::memcpy(under, over, 4);
          continue;
        }
      }
      // Colours are weighted by alpha so that clear pixels add no tint: opaque red beside a clear
      // pixel averages to pure red at alpha 0.5.
      Color sum = Color::Clear();
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const Color c = source.GetPixel(sx, sy);
          sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        }
      }
      // Nothing to lay over, and going on would divide by zero.
      if (sum.a <= 0) continue;
      const Color over{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / ((x1 - x0) * (y1 - y0))};
      const Color under = GetPixel(left + x, top + y);
      const float alpha = over.a + under.a * (1 - over.a);
      const auto mix = [&](float o, float u) { return (o * over.a + u * under.a * (1 - over.a)) / alpha; };
      SetPixel(left + x, top + y, {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), alpha});
    }
  }
}

}  // namespace platform
