#pragma once

#include <bit>
#include <cstdint>

namespace platform {

// Numbers are copied to and from the form as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the binary node form is little-endian");

// The tag bytes of the binary node form (see BinaryJsonWriter).
struct BinaryJsonTag {
  static constexpr std::uint8_t Array = 1;
  static constexpr std::uint8_t Object = 2;
  static constexpr std::uint8_t Text = 3;
  static constexpr std::uint8_t Int32 = 4;
  static constexpr std::uint8_t Double = 5;
  static constexpr std::uint8_t Boolean = 6;
  static constexpr std::uint8_t Float = 7;
};

}  // namespace platform
