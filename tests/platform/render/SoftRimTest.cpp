#include "platform/render/SoftRim.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::Image;
using platform::SoftRim;

// An opaque red square in the middle of a clear picture, rimmed in half-transparent blue: along
// the middle row, the rim is at full strength near the square, fades, and is gone beyond its
// width; the square itself is untouched, the picture larger by the rim at each edge.
TEST(SoftRim, IsSolidNearThePictureFadesOutwardAndLeavesThePictureAsItWas) {
  Image picture(20, 20);
  for (int y = 5; y < 15; ++y) {
    for (int x = 5; x < 15; ++x) picture.SetPixel(x, y, {1, 0, 0, 1});
  }
  const Image rimmed = SoftRim::Around(picture, {0, 0, 1, 0.5f});
  ASSERT_EQ(rimmed.Width(), 20 + 2 * SoftRim::Width);
  ASSERT_EQ(rimmed.Height(), 20 + 2 * SoftRim::Width);
  const int row = 10 + SoftRim::Width, edge = 5 + SoftRim::Width;  // the square's left edge
  for (int x = edge; x < edge + 10; ++x) {
    const Color c = rimmed.GetPixel(x, row);
    EXPECT_NEAR(c.r, 1, 0.01f) << x;
    EXPECT_NEAR(c.a, 1, 0.01f) << x;
  }
  float before = 1;
  for (int d = 1; d <= SoftRim::Width + 1; ++d) {
    const Color c = rimmed.GetPixel(edge - d, row);
    if (d <= SoftRim::Width / 2) {
      EXPECT_NEAR(c.a, 0.5f, 0.01f) << d;
      EXPECT_NEAR(c.b, 1, 0.01f) << d;
    }
    if (d == SoftRim::Width + 1) {
      EXPECT_EQ(c.a, 0) << d;
    }
    EXPECT_LE(c.a, before) << d;
    before = c.a;
  }
  EXPECT_GT(rimmed.GetPixel(edge - SoftRim::Width, row).a, 0) << "it reaches its width";
}

}  // namespace
