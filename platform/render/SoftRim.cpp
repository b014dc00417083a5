#include "platform/render/SoftRim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

// How much of the rim a pixel `distance` pixels from an opaque one takes.
constexpr std::array<std::array<float, SoftRim::Width + 1>, SoftRim::Width + 1> Falloff = [] {
  std::array<std::array<float, SoftRim::Width + 1>, SoftRim::Width + 1> table{};
  constexpr float Solid = SoftRim::Width / 2.0f;
  for (int dy = 0; dy <= SoftRim::Width; ++dy) {
    for (int dx = 0; dx <= SoftRim::Width; ++dx) {
      // A square root is not constexpr: compare squares, and fade linearly in the squares.
      const float squared = static_cast<float>(dx * dx + dy * dy);
      const float inner = Solid * Solid, outer = (SoftRim::Width + 0.5f) * (SoftRim::Width + 0.5f);
      table[dy][dx] = squared <= inner ? 1 : std::max(0.0f, (outer - squared) / (outer - inner));
    }
  }
  return table;
}();

}  // namespace

Image SoftRim::Around(const Image& picture, const Color& color) {
  const int width = picture.Width(), height = picture.Height();
  std::vector<float> alpha(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y) * width + x] = picture.GetPixel(x, y).a;
  }
  Image rimmed(width + 2 * Width, height + 2 * Width);
  for (int y = 0; y < rimmed.Height(); ++y) {
    for (int x = 0; x < rimmed.Width(); ++x) {
      // The rim here is as strong as the strongest pull of an opaque pixel nearby.
      float cover = 0;
      for (int dy = -Width; dy <= Width && cover < 1; ++dy) {
        const int sy = y - Width + dy;
        if (sy < 0 || sy >= height) continue;
        for (int dx = -Width; dx <= Width; ++dx) {
          const int sx = x - Width + dx;
          if (sx < 0 || sx >= width) continue;
          cover =
              std::max(cover, alpha[static_cast<std::size_t>(sy) * width + sx] * Falloff[std::abs(dy)][std::abs(dx)]);
        }
      }
      if (cover > 0) rimmed.SetPixel(x, y, {color.r, color.g, color.b, color.a * cover});
    }
  }
  rimmed.Draw(picture, Width, Width);
  return rimmed;
}

}  // namespace platform
