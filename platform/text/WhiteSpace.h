#pragma once

#include <string_view>

namespace platform {

// The blanks of the C locale: space, tab, line feed, vertical tab, form feed, carriage return.
inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// `text` without the white space at its start and end.
constexpr std::string_view TrimWhiteSpace(std::string_view text) {
  const std::size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

}  // namespace platform
