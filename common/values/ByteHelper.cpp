#include "common/values/ByteHelper.h"

namespace common {

std::vector<std::uint8_t> ByteHelper::Join(const std::vector<std::vector<std::uint8_t>>& arrays) {
  std::size_t length = 0;
  for (const auto& array : arrays) length += array.size();
  std::vector<std::uint8_t> joined;
  joined.reserve(length);
  for (const auto& array : arrays) joined.insert(joined.end(), array.begin(), array.end());
  return joined;
}

}  // namespace common
