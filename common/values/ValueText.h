#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/Culture.h"

namespace common {

// Reading values from their texts, with FormatException when a text is no such value (and
// OverflowException for an integer beyond the type's range), and the conversions from doubles
// that protected values share.
class ValueText {
 public:
  // "True" or "False" in any case, surrounding white space allowed.
  static bool ParseBoolean(std::string_view text);
  // Decimal, optional sign, surrounding white space allowed, within the type's range.
  static std::int32_t ParseInt32(std::string_view text);
  static std::int64_t ParseInt64(std::string_view text);
  static double ParseDouble(std::string_view text, const platform::Culture& culture);
  static float ParseFloat(std::string_view text, const platform::Culture& culture);

  // `value` truncated toward zero; not-a-number is 0 and values beyond the range saturate.
  static std::int64_t TruncateToInt64(double value) noexcept;
};

}  // namespace common
