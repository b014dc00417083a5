/*
 * Turns text into pair-swapped Base64 and back; one switch bypasses both directions together, so
 * that they stay inverse.
 */
#include "common/codecs/B64R.h"

#include "common/codecs/Base64.h"

namespace common {

std::string B64R::Encode(std::string_view value) {
  if (_debug) return std::string(value);
  return Base64::WeakEncrypt(value);
}

std::string B64R::Decode(std::string_view value) {
  if (_debug) return std::string(value);
  return Base64::Decode(Base64::SwapPairs(std::string(value)));
}

}  // namespace common
