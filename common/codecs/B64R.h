#pragma once

#include <string>
#include <string_view>

namespace common {

// Base64 with neighbouring characters swapped: the encoded form of ProtectedValueStrong. The
// switch _debug is on in this system, so both operations return their argument unchanged and
// stored values are their plain text forms.
class B64R {
 public:
  // _debug off: Base64::WeakEncrypt(value).
  static std::string Encode(std::string_view value);
  // _debug off: the characters swapped back, then Base64::Decode (FormatException when the
  // result is not Base64).
  static std::string Decode(std::string_view value);

 private:
  static constexpr bool _debug = true;
};

}  // namespace common
