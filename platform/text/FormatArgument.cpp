/*
 * Writes an argument by visiting its variant, where overload resolution picks the Append for the
 * type held. Every overload takes the same four parameters, so one generic lambda serves all
 * alternatives.
 */
#include "platform/text/FormatArgument.h"

#include <charconv>
#include <concepts>
#include <type_traits>

#include "platform/text/NumberText.h"

namespace platform {
namespace {

template <std::integral Integer>
void Append(std::string& out, Integer value, std::string_view format, const Culture& culture) {
  // Without a format the digits are written straight into the output, with the same result as "G"
  // but no temporary string.
  if (!format.empty()) {
    out += FormatNumber(value, format, culture);
    return;
  }
  if (value < 0) out += culture.negativeSign;
  // The magnitude in unsigned arithmetic, so the minimum 64-bit value has one too.
  const auto magnitude = value < 0 ? 0 - static_cast<std::make_unsigned_t<Integer>>(value)
                                   : static_cast<std::make_unsigned_t<Integer>>(value);
  // The largest 64-bit magnitude has 20 digits, so to_chars cannot run out of room.
  char digits[24] = {};
  out.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
}

void Append(std::string& out, float value, std::string_view format, const Culture& culture) {
  out += FormatNumber(value, format, culture);
}

void Append(std::string& out, double value, std::string_view format, const Culture& culture) {
  out += FormatNumber(value, format, culture);
}

void Append(std::string& out, bool value, std::string_view, const Culture&) { out += value ? "True" : "False"; }

// Serves both text alternatives, as a std::string converts to a view.
void Append(std::string& out, std::string_view value, std::string_view, const Culture&) { out += value; }

}  // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
  std::visit([&](const auto& value) { Append(out, value, format, culture); }, _value);
}

}  // namespace platform
