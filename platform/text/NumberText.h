#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"

namespace platform {

// The general text form of a number with at most `significantDigits` digits: plain notation
// when the decimal exponent is from -5 (exclusive) to `significantDigits` (exclusive), else
// scientific ("1E+16", "1E-05"); trailing zeros dropped; "NaN", "Infinity", "-Infinity".
// 15 digits is the general form of a double, 7 that of a 32-bit float.
std::string GeneralNumberText(double value, int significantDigits, const Culture& culture = Culture::Invariant());
inline std::string GeneralText(double value, const Culture& culture = Culture::Invariant()) {
  return GeneralNumberText(value, 15, culture);
}
inline std::string GeneralText(float value, const Culture& culture = Culture::Invariant()) {
  return GeneralNumberText(value, 7, culture);
}

// Reads a number written in `culture`: surrounding white space, a sign, group separators in
// the whole part, a decimal separator, an exponent; also "NaN", "Infinity" and "-Infinity".
// Nothing when the text is no number. Values beyond the type's range become infinities.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
// A decimal integer with optional sign and surrounding white space, within the type's range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace platform
