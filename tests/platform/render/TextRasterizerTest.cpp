#include "platform/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/PixelCount.h"

namespace {

using namespace platform;

// White letters on a blue rim: in each pixel the rim covers its alpha less the white's share.
constexpr Color Rim{0, 0, 1, 1};
float RimCover(const Color& c) { return c.a * (1 - c.r); }
bool Letter(const Color& c) { return c.a > 0.9f && c.r > 0.9f; }

// An "I", a plain bar, with each effect: how many pixels of rim lie beside the letter on each
// side, along its middle, in rims of the effect's width (a soft shadow counts half).
TEST(TextRasterizer, EachEffectRimsTheLetterOnItsOwnSides) {
  struct Case {
    TextEffect effect;
    int pixelSize;
    int rimWidth;
    float left, top, right, bottom;
  };
  const Case cases[] = {
      {TextEffect::None, 42, 0, 0, 0, 0, 0},
      {TextEffect::Shadow, 42, 3, 0, 0, 1, 1},
      {TextEffect::Outline, 42, 3, 1, 1, 1, 1},
      {TextEffect::OutlineShadow, 42, 3, 1, 1, 1, 1.5f},
      // Small print keeps a rim of two pixels.
      {TextEffect::OutlineShadow, 16, 2, 1, 1, 1, 1.5f},
  };
  TextRasterizer rasterizer;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect) * 100 + c.pixelSize);
    const Image image = rasterizer.Render("I", {c.pixelSize, TextAlignment::Center, c.effect, Color::White(), Rim});
    int left = image.Width(), top = image.Height(), right = -1, bottom = -1;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        if (!Letter(image.GetPixel(x, y))) continue;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
    ASSERT_LT(left, right);
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    const auto cover = [&](int x0, int y0, int x1, int y1) {
      float sum = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) sum += RimCover(image.GetPixel(x, y));
      }
      return sum;
    };
    const float width = static_cast<float>(c.rimWidth);
    EXPECT_NEAR(cover(0, midY, midX, midY + 1), c.left * width, 0.5f) << "left";
    EXPECT_NEAR(cover(midX, 0, midX + 1, midY), c.top * width, 0.5f) << "top";
    EXPECT_NEAR(cover(midX, midY, image.Width(), midY + 1), c.right * width, 0.5f) << "right";
    EXPECT_NEAR(cover(midX, midY, midX + 1, image.Height()), c.bottom * width, 0.5f) << "bottom";
    EXPECT_EQ(
        gptest::CountPixels(image, left + 1, top + 1, right, bottom, [](const Color& p) { return RimCover(p) > 0; }), 0)
        << "the letter is drawn over its rim";
  }
}

}  // namespace
