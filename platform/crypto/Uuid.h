#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// Random UUIDs (RFC 4122 version 4) from the cryptographically strong generator.
class Uuid {
 public:
  static constexpr std::size_t Length = 16;
  // The 16 bytes of a new random UUID, in the order of its text form.
  static std::array<std::uint8_t, Length> NewBytes();
  // A new random UUID as lowercase text: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
  static std::string NewText();
};

}  // namespace platform
