#pragma once

#include <functional>

#include "platform/base/Image.h"

namespace platform {

// Paints pictures in code with smoothed edges: a picture is a function that gives the colour
// at a point, sampled Samples x Samples times in every pixel. It knows no picture of its own.
class Painter {
 public:
  static constexpr int Samples = 4;

  // A picture of `width` x `height` pixels; `shape` gives the colour at a point:
  // Color(float x, float y). Large pictures are painted by several threads, which call
  // `shape` at once.
  template <class Shape>
  static Image Paint(int width, int height, const Shape& shape) {
    Image image(width, height);
    ShareRows(width * height, [&](int first, int step) {
      for (int y = first; y < height; y += step) {
        for (int x = 0; x < width; ++x) {
          float r = 0, g = 0, b = 0, a = 0;
          for (int sy = 0; sy < Samples; ++sy) {
            for (int sx = 0; sx < Samples; ++sx) {
              const Color c = shape(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
              r += c.r * c.a;
              g += c.g * c.a;
              b += c.b * c.a;
              a += c.a;
            }
          }
          if (a > 0) image.SetPixel(x, y, {r / a, g / a, b / a, a / (Samples * Samples)});
        }
      }
    });
    return image;
  }

 private:
  // Paints a picture of `pixels` pixels by rows: `paintRows(first, step)` paints every
  // `step`-th row from `first` on, on as many threads as the picture's size is worth.
  static void ShareRows(int pixels, const std::function<void(int first, int step)>& paintRows);
};

}  // namespace platform
