#pragma once

#include "platform/base/Image.h"

namespace gptest {

// How many pixels of the rectangle [x0, x1) x [y0, y1) of `image`, from its top-left corner,
// `test` accepts.
template <class Test>
int CountPixels(const platform::Image& image, int x0, int y0, int x1, int y1, Test test) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += test(image.GetPixel(x, y)) ? 1 : 0;
  }
  return count;
}

}  // namespace gptest
