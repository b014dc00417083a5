#pragma once

#include <string_view>

#include "platform/base/Color.h"

namespace common {

// Colours from hexadecimal text and from 8-bit channels.
class ColorHelper {
 public:
  // An optional "#" and exactly six hexadecimal digits (RRGGBB, either case), nothing else;
  // alpha 1. Any other text throws ArgumentOutOfRangeException.
  static platform::Color GetColor(std::string_view hex);
  // Each channel divided by 255; values outside 0 ... 255 are not clamped.
  static platform::Color GetColor(int r, int g, int b);
  static platform::Color GetColor(int r, int g, int b, int a);
};

}  // namespace common
