#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/EnumMembers.h"
#include "platform/text/WhiteSpace.h"

namespace common::Extensions {

// The parsed value of an enumeration's text: a member name (exact case), a decimal number
// (also one that names no member) or member names joined by commas, whose values are OR-ed.
// Surrounding blanks are ignored. An empty text or an unknown name throws ArgumentException;
// a number outside the enumeration's range throws OverflowException.
template <NamedEnum T>
T ToEnum(std::string_view value);

namespace detail {
bool LooksNumeric(std::string_view text);
// The decimal number of `text` if it fits in [min, max]; OverflowException otherwise,
// ArgumentException when it is no number.
std::int64_t ParseEnumNumber(std::string_view text, std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowUnknownEnumText(std::string_view text);
}  // namespace detail

template <NamedEnum T>
T ToEnum(std::string_view value) {
  using Underlying = std::underlying_type_t<T>;
  const std::string_view text = platform::TrimWhiteSpace(value);
  if (text.empty()) detail::ThrowUnknownEnumText(value);
  if (detail::LooksNumeric(text)) {
    return static_cast<T>(detail::ParseEnumNumber(text, std::numeric_limits<Underlying>::min(),
                                                  std::numeric_limits<Underlying>::max()));
  }
  Underlying combined = 0;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = platform::TrimWhiteSpace(rest.substr(0, comma));
    bool found = false;
    for (const auto& [name, member] : EnumMembers<T>::Values) {
      if (name == part) {
        combined = static_cast<Underlying>(combined | static_cast<Underlying>(member));
        found = true;
        break;
      }
    }
    if (!found) detail::ThrowUnknownEnumText(value);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return static_cast<T>(combined);
}

}  // namespace common::Extensions
