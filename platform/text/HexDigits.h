#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Appends `byte` to `text` as two hexadecimal digits, in lower case unless `upper`.
inline void AppendHexDigits(std::string& text, std::uint8_t byte, bool upper = false) {
  const char* const digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  text += digits[byte >> 4];
  text += digits[byte & 0x0F];
}

}  // namespace platform
