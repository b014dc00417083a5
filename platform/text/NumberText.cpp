/*
 * Turns numbers into text and text into numbers. Writing parses the format specifier, breaks the
 * value into DecimalDigits and lets that class lay the digits out in the culture. Reading a real
 * number trims the text, rewrites the culture's separators into the C form and hands the result to
 * from_chars; integers go there without a culture. An invalid format throws, while unreadable text
 * gives an empty optional.
 */
#include "platform/text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/base/Exceptions.h"
#include "platform/text/DecimalDigits.h"
#include "platform/text/WhiteSpace.h"

namespace platform {
namespace {

// Rewrites a culture's number into the C form from_chars reads ("-1234.5e3"), or nothing.
std::optional<std::string> Normalize(std::string_view text, const Culture& culture) {
  std::string normal;
  std::size_t i = 0;
  if (text.starts_with(culture.negativeSign)) {
    normal += '-';
    i = culture.negativeSign.size();
  } else if (text.starts_with("+")) {
    i = 1;
  }
  // One digit on either side of the separator is enough: ".5" and "5." pass, "." and "-" do not.
  bool digits = false;
  bool fraction = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      normal += c;
      digits = true;
      ++i;
    } else if (!fraction && text.substr(i).starts_with(culture.decimalSeparator)) {
      // From here on neither a second decimal separator nor a group separator matches, so "1.2.3"
      // stops at the second point and fails the check for leftover text.
      normal += '.';
      fraction = true;
      i += culture.decimalSeparator.size();
    } else if (!fraction && digits && !culture.groupSeparator.empty() &&
               text.substr(i).starts_with(culture.groupSeparator)) {
      // Group separators are dropped after any digit of the whole part without checking the group
      // sizes: in English "1,234" and "12,34" both read as 1234.
      i += culture.groupSeparator.size();
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    const std::size_t exponentStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') normal += text[i++];
    // An exponent mark needs digits behind it: "1e" and "1e+" are no numbers.
    if (i == exponentStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return normal;
}

// Matches the names exactly, including case. They are tried before Normalize, which rejects every
// text without a digit.
std::optional<double> SpecialValue(std::string_view text, const Culture& culture) {
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
  if (text == culture.negativeSign + "Infinity") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

template <class Number>
std::optional<Number> ParseReal(std::string_view raw, const Culture& culture) {
  const std::string_view text = TrimWhiteSpace(raw);
  if (const auto special = SpecialValue(text, culture)) return static_cast<Number>(*special);
  const std::optional<std::string> normal = Normalize(text, culture);
  if (!normal) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(normal->data(), normal->data() + normal->size(), value);
  if (end != normal->data() + normal->size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone then; tell overflow from underflow by the exponent.
    const double magnitude = std::strtod(normal->c_str(), nullptr);
    // The text is read as a double even for a float: "1e39" is finite there but above the float's
    // maximum and becomes infinity, while "1e-50" lies below it and becomes zero.
    if (std::isinf(magnitude) || std::abs(magnitude) > std::numeric_limits<Number>::max()) {
      return (*normal)[0] == '-' ? -std::numeric_limits<Number>::infinity() : std::numeric_limits<Number>::infinity();
    }
    // An underflow keeps its sign, so a tiny negative number becomes negative zero.
    return (*normal)[0] == '-' ? -Number(0) : Number(0);
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Enough for every 64-bit integer: "G" writes integers in full.
constexpr int AllIntegerDigits = 20;

// A parsed format specifier; `kind` is upper case and one of N, F, G and D.
struct StandardFormat {
  char kind;
  // -1: none given.
  int precision;
};

// "N", "F", "G" or "D" in either case, then an optional precision of up to two digits.
StandardFormat ParseStandardFormat(std::string_view format) {
  if (format.empty()) return {'G', -1};
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  const std::string_view digits = format.substr(1);
  const bool digitsValid =
      digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (std::string_view("NFGD").find(kind) == std::string_view::npos || !digitsValid) {
    throw FormatException("Format specifier \"" + std::string(format) +
                          "\" is invalid: use N, F, G or D with a precision of 0 to 99.");
  }
  // No precision differs from zero: "F" writes two decimals, "F0" none. Two digits at most keep
  // atoi in range.
  return {kind, digits.empty() ? -1 : std::atoi(std::string(digits).c_str())};
}

// `generalPrecision` is the digits of "G" without a precision.
std::string FormatDigits(const DecimalDigits& number, StandardFormat format, bool integral, int generalPrecision,
                         const Culture& culture) {
  std::string text;
  switch (format.kind) {
    case 'N':
    case 'F':
      number.WriteFixed(text, format.precision < 0 ? 2 : format.precision, format.kind == 'N', culture);
      break;
    case 'D':
      if (!integral) throw FormatException("Format specifier \"D\" is for whole numbers only.");
      // The missing precision, -1, pads nothing; "D5" writes 42 as "00042".
      number.WriteInteger(text, format.precision, culture);
      break;
    default:
      // "G0" counts as "G" without a precision.
      number.WriteGeneral(text, format.precision > 0 ? format.precision : generalPrecision, culture);
  }
  return text;
}

std::string FormatReal(double value, std::string_view format, int generalPrecision, const Culture& culture) {
  const StandardFormat parsed = ParseStandardFormat(format);
  // DecimalDigits takes finite values only, so NaN and the infinities are written by name here,
  // whatever the precision; "D" still throws for them.
  if (!std::isfinite(value)) {
    if (parsed.kind == 'D') throw FormatException("Format specifier \"D\" is for whole numbers only.");
    return GeneralNumberText(value, generalPrecision, culture);
  }
  // The digits come at the type's own precision, unless "G" asks for more.
  const int sourceDigits =
      parsed.kind == 'G' && parsed.precision > generalPrecision ? parsed.precision : generalPrecision;
  // Decimals beyond the source digits are filled with zeros: a double 0.1 in "F20" is "0.1"
  // followed by 19 zeros, whereas "G17" brings out "0.10000000000000001".
  return FormatDigits(DecimalDigits::Of(value, sourceDigits), parsed, false, generalPrecision, culture);
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view raw) {
  std::string_view text = TrimWhiteSpace(raw);
  // from_chars reads a '-' of its own but no '+', and after a '+' no sign at all ("+-5").
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" is caught by the end check;
  // "3000000000" as a 32-bit integer is caught by the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string GeneralNumberText(double value, int significantDigits, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negativeSign + "Infinity";
  // The clamped count sets both the rounding and the switch of notation: at 15 digits 1e14 is
  // written in full and 1e15 as "1E+15".
  const int precision = significantDigits < 1 ? 1 : (significantDigits > 17 ? 17 : significantDigits);
  std::string text;
  DecimalDigits::Of(value, precision).WriteGeneral(text, precision, culture);
  return text;
}

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
  // A 64-bit integer has at most 20 digits, so plain "G" never rounds or turns scientific; "G3"
  // does both and writes 12345 as "1.23E+04".
  return FormatDigits(DecimalDigits::Of(value), ParseStandardFormat(format), true, AllIntegerDigits, culture);
}

std::string FormatNumber(std::uint64_t value, std::string_view format, const Culture& culture) {
  return FormatDigits(DecimalDigits::Of(value), ParseStandardFormat(format), true, AllIntegerDigits, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
  return FormatReal(value, format, 15, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
  // The float widens to a double exactly, and seven digits hide the tail this shows: 0.1f is about
  // 0.10000000149 as a double but is written "0.1".
  return FormatReal(value, format, 7, culture);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
  return ParseReal<double>(text, culture);
}
std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
  return ParseReal<float>(text, culture);
}
std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

bool IsIntegerText(std::string_view raw) {
  std::string_view text = TrimWhiteSpace(raw);
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  // all_of holds for an empty range, so the emptiness check is what rejects "" and a lone sign.
  // Only one sign was removed, so "+-5" fails here as it does in ParseInteger.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace platform
