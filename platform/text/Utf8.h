#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Reading bytes as UTF-8 text.
class Utf8 {
 public:
  // The length of the well-formed UTF-8 sequence that starts `text` (1 to 4), or 0 when its
  // first bytes are no such sequence (also for empty text).
  static std::size_t SequenceLength(std::string_view text) noexcept;
  // The bytes as text: each byte that starts no well-formed sequence becomes U+FFFD.
  static std::string Decode(std::span<const std::uint8_t> bytes);
  static std::string Decode(std::string_view bytes);
};

}  // namespace platform
