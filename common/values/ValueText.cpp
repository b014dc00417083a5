#include "common/values/ValueText.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/text/NumberText.h"
#include "platform/text/WhiteSpace.h"

namespace common {
namespace {

template <class Value>
Value Required(const std::optional<Value>& value, std::string_view text, const char* kind) {
  if (!value) throw platform::FormatException("The text '" + std::string(text) + "' is not " + kind + ".");
  return *value;
}

// The parsed integer; without one, OverflowException when the text is a number beyond the
// range and FormatException when it is no number.
template <class Integer>
Integer RequiredInteger(const std::optional<Integer>& value, std::string_view text, const char* kind) {
  if (!value && platform::IsIntegerText(text)) {
    throw platform::OverflowException("The number '" + std::string(text) + "' is too large or too small for " + kind +
                                      ".");
  }
  return Required(value, text, kind);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool ValueText::ParseBoolean(std::string_view text) {
  const std::string_view trimmed = platform::TrimWhiteSpace(text);
  if (EqualsIgnoringCase(trimmed, "true")) return true;
  if (EqualsIgnoringCase(trimmed, "false")) return false;
  throw platform::FormatException("The text '" + std::string(text) + "' is not a valid Boolean.");
}

std::int32_t ValueText::ParseInt32(std::string_view text) {
  return RequiredInteger(platform::ParseInt32(text), text, "a 32-bit integer");
}

std::int64_t ValueText::ParseInt64(std::string_view text) {
  return RequiredInteger(platform::ParseInt64(text), text, "a 64-bit integer");
}

double ValueText::ParseDouble(std::string_view text, const platform::Culture& culture) {
  return Required(platform::ParseDouble(text, culture), text, "a number");
}

float ValueText::ParseFloat(std::string_view text, const platform::Culture& culture) {
  return Required(platform::ParseFloat(text, culture), text, "a number");
}

std::int64_t ValueText::TruncateToInt64(double value) noexcept {
  if (std::isnan(value)) return 0;
  // 2^63: the first double beyond the range; -2^63 itself is in it.
  constexpr double limit = 9223372036854775808.0;
  if (value >= limit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

}  // namespace common
