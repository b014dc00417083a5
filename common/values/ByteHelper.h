#pragma once

#include <cstdint>
#include <vector>

namespace common {

class ByteHelper {
 public:
  // The arrays one after another in one array.
  static std::vector<std::uint8_t> Join(const std::vector<std::vector<std::uint8_t>>& arrays);
};

}  // namespace common
