/*
 * Handles enumeration texts that start like a number: the first character decides, then the whole
 * text must parse and fit the given range.
 */
#include "common/Extensions.h"

#include <charconv>

#include "platform/core/Exceptions.h"

namespace common::Extensions::detail {

bool LooksNumeric(std::string_view text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+');
}

std::int64_t ParseEnumNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  // std::from_chars takes a minus sign but no plus, so "+5" is parsed as "5". The text must not be
  // empty here.
  const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error == std::errc::result_out_of_range) throw platform::OverflowException("Value was either too large or too small for the enumeration.");
  // Parsing stops at the first character that is no digit: "12a" leaves end at the "a" and is
  // rejected.
  if (error != std::errc() || end != digits.data() + digits.size()) ThrowUnknownEnumText(text);
  if (number < min || number > max) throw platform::OverflowException("Value was either too large or too small for the enumeration.");
  return number;
}

void ThrowUnknownEnumText(std::string_view text) {
  throw platform::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace common::Extensions::detail
