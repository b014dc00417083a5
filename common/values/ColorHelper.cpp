#include "common/values/ColorHelper.h"

#include <string>

#include "platform/base/Exceptions.h"

namespace common {
namespace {

// The value of one hexadecimal digit [0-9A-Fa-f], or -1.
int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

platform::Color ColorHelper::GetColor(std::string_view hex) {
  const std::string_view digits = hex.starts_with('#') ? hex.substr(1) : hex;
  int channels[3] = {};
  bool valid = digits.size() == 6;
  for (std::size_t i = 0; valid && i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]);
    const int low = HexDigit(digits[i + 1]);
    valid = high >= 0 && low >= 0;
    channels[i / 2] = high * 16 + low;
  }
  if (!valid) {
    throw platform::ArgumentOutOfRangeException("Not a colour of six hexadecimal digits: \"" + std::string(hex) + "\"");
  }
  return GetColor(channels[0], channels[1], channels[2]);
}

platform::Color ColorHelper::GetColor(int r, int g, int b) { return GetColor(r, g, b, 255); }

platform::Color ColorHelper::GetColor(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

}  // namespace common
