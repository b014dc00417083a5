#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
  bool digits = false;
  bool fraction = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      normal += c;
      digits = true;
      ++i;
    } else if (!fraction && text.substr(i).starts_with(culture.decimalSeparator)) {
      normal += '.';
      fraction = true;
      i += culture.decimalSeparator.size();
    } else if (!fraction && digits && !culture.groupSeparator.empty() && text.substr(i).starts_with(culture.groupSeparator)) {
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
    if (i == exponentStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return normal;
}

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
    if (std::isinf(magnitude) || std::abs(magnitude) > std::numeric_limits<Number>::max()) {
      return (*normal)[0] == '-' ? -std::numeric_limits<Number>::infinity() : std::numeric_limits<Number>::infinity();
    }
    return (*normal)[0] == '-' ? -Number(0) : Number(0);
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view raw) {
  std::string_view text = TrimWhiteSpace(raw);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text[0] == '+') return std::nullopt;
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string GeneralNumberText(double value, int significantDigits, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negativeSign + "Infinity";
  const int precision = significantDigits < 1 ? 1 : (significantDigits > 17 ? 17 : significantDigits);
  // "%.*e" rounds to `precision` significant digits: d.ddddde[+-]xx.
  char scientific[64];
  std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
  const std::string_view text(scientific);
  const bool negative = text[0] == '-';
  const std::size_t mantissaStart = negative ? 1 : 0;
  const std::size_t exponentMark = text.find('e');
  std::string digits;
  for (std::size_t i = mantissaStart; i < exponentMark; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::atoi(scientific + exponentMark + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string result = negative ? culture.negativeSign : "";
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      result += "0" + culture.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        result += digits + std::string(whole - digits.size(), '0');
      } else {
        result += digits.substr(0, whole) + culture.decimalSeparator + digits.substr(whole);
      }
    }
    return result;
  }
  result += digits.substr(0, 1);
  if (digits.size() > 1) result += culture.decimalSeparator + digits.substr(1);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return result + exponentText;
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) { return ParseReal<double>(text, culture); }
std::optional<float> ParseFloat(std::string_view text, const Culture& culture) { return ParseReal<float>(text, culture); }
std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

}  // namespace platform
