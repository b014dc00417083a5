#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace app {

// Reads all of `text` as a decimal whole number of the type of `value`, as a command line's
// values are written: digits only (a minus sign for a signed type), nothing around them, and
// within the type's range. `value` is set only when it succeeds.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
  Number parsed{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || stop != end) return false;
  value = parsed;
  return true;
}

}  // namespace app
