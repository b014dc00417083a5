#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Base64 of XOR-masked UTF-8 bytes.
class B64X {
 public:
  // The 16 bytes of a random UUID made once per process: what Encode gives can be decoded
  // only in the same run.
  static const std::array<std::uint8_t, 16>& Key();

  static std::string Encode(std::string_view value);
  // FormatException when `value` is not Base64.
  static std::string Decode(std::string_view value);
  // Masked with the UTF-8 bytes of `key`; IndexOutOfRangeException for an empty key and
  // non-empty data.
  static std::string Encrypt(std::string_view value, std::string_view key);
  // The inverse of Encrypt with the same key; FormatException when `value` is not Base64.
  static std::string Decrypt(std::string_view value, std::string_view key);
};

}  // namespace common
