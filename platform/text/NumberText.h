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

// `value` in a standard numeric format: "N" (the whole part grouped), "F" (fixed point) with
// the given number of decimals (2 when none is given), "G" (the general form; without a
// precision 15 digits for a double, 7 for a float, all digits for an integer) or "D" (whole
// numbers only: at least as many digits as the precision). The letter may be lower case; the
// precision is 0 to 99 digits; an empty format is "G". Rounding is half away from zero.
// Anything else throws FormatException.
std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(std::uint64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);

// Reads a number written in `culture`: surrounding white space, a sign, group separators in
// the whole part, a decimal separator, an exponent; also "NaN", "Infinity" and "-Infinity".
// Nothing when the text is no number. Values beyond the type's range become infinities.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
// A decimal integer with optional sign and surrounding white space, within the type's range.
// Nothing when the text is no such integer or its number lies beyond the range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Whether `text` is written as such an integer, whatever the size of its number: where a parse
// above gives nothing, this tells a number out of range from text that is no number.
bool IsIntegerText(std::string_view text);

}  // namespace platform
