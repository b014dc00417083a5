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
  // The picture's alpha with a clear border of twice the rim, so that every pixel of the rimmed
  // picture finds its whole neighbourhood inside.
  const int stride = picture.Width() + 4 * Width;
  std::vector<float> alpha(static_cast<std::size_t>(stride) * (picture.Height() + 4 * Width));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x)
      alpha[static_cast<std::size_t>(y + 2 * Width) * stride + x + 2 * Width] = picture.GetPixel(x, y).a;
  }
  // Whether anything of the picture lies within the rim's reach of a pixel, by a square window
  // taken as rows then columns: most of a picture's clear pixels lie out of reach, and the
  // whole neighbourhood is weighed only for those near an edge.
  const int rows = picture.Height() + 4 * Width;
  std::vector<unsigned char> acrossRow(alpha.size()), near(alpha.size());
  for (int y = 0; y < rows; ++y) {
    for (int x = Width; x < stride - Width; ++x) {
      const float* at = &alpha[static_cast<std::size_t>(y) * stride + x];
      acrossRow[static_cast<std::size_t>(y) * stride + x] =
          std::any_of(at - Width, at + Width + 1, [](float a) { return a > 0; });
    }
  }
  for (int y = Width; y < rows - Width; ++y) {
    for (int x = 0; x < stride; ++x) {
      bool any = false;
      for (int dy = -Width; dy <= Width && !any; ++dy) any = acrossRow[static_cast<std::size_t>(y + dy) * stride + x];
      near[static_cast<std::size_t>(y) * stride + x] = any;
    }
  }
  Image rimmed(picture.Width() + 2 * Width, picture.Height() + 2 * Width);
  for (int y = 0; y < rimmed.Height(); ++y) {
    for (int x = 0; x < rimmed.Width(); ++x) {
      const std::size_t index = static_cast<std::size_t>(y + Width) * stride + x + Width;
      const float* center = &alpha[index];
      // The opaque picture hides its rim; a pixel out of reach of it has none.
      if (*center >= 1 || !near[index]) continue;
      // The rim here is as strong as the strongest pull of an opaque pixel nearby.
      float cover = 0;
      for (int dy = -Width; dy <= Width && cover < 1; ++dy) {
        const float* row = center + static_cast<std::ptrdiff_t>(dy) * stride;
        const auto& falloff = Falloff[std::abs(dy)];
        for (int dx = -Width; dx <= Width; ++dx) cover = std::max(cover, row[dx] * falloff[std::abs(dx)]);
      }
      if (cover > 0) rimmed.SetPixel(x, y, {color.r, color.g, color.b, color.a * cover});
    }
  }
  rimmed.Draw(picture, Width, Width);
  return rimmed;
}

}  // namespace platform
