#pragma once

#include <string>
#include <string_view>

namespace common {

class Md5 {
 public:
  // The MD5 digest of the text's ASCII bytes (each character outside ASCII counts as "?"),
  // as 32 uppercase hexadecimal digits.
  static std::string Encode(std::string_view input);
};

}  // namespace common
