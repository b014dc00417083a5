#include "platform/text/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

DecimalDigits DecimalDigits::Of(std::int64_t value) {
  // The magnitude in unsigned arithmetic, so the minimum 64-bit value has one too.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  DecimalDigits number = Of(magnitude);
  number._negative = value < 0;
  return number;
}

DecimalDigits DecimalDigits::Of(std::uint64_t value) {
  DecimalDigits number;
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  number._digits.assign(text, end);
  number._exponent = static_cast<int>(number._digits.size()) - 1;
  number.Trim();
  return number;
}

DecimalDigits DecimalDigits::Of(double value, int significantDigits) {
  const int precision = significantDigits < 1 ? 1 : (significantDigits > 17 ? 17 : significantDigits);
  // printf rounds an exact tie to even, so it writes one digit more and the rounding happens
  // here. That digit, correctly rounded, settles every case but a 5: then the value may lie
  // just below, on or just above the midpoint, and only its exact digits tell.
  DecimalDigits number = Printed(value, precision + 1);
  if (number.DigitCount() == precision + 1 && number._digits.back() == '5') {
    // value = f * 2^e with 0.5 <= f < 1 is a whole multiple of 2^(e - 53), which has at most
    // 53 - e digits after the decimal point: printed down to there, the digits are exact.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const int fractionDigits = binaryExponent < 53 ? 53 - binaryExponent : 0;
    number = Printed(value, std::min(ExactDigits, number._exponent + 1 + fractionDigits));
  }
  number.RoundToSignificant(precision);
  return number;
}

DecimalDigits DecimalDigits::Printed(double value, int significantDigits) {
  // Room for [-]d.ddd...e[+-]xxx with as many digits as the longest exact expansion has.
  char text[ExactDigits + 16];
  std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, value);
  DecimalDigits number;
  number._negative = text[0] == '-';
  const char* c = number._negative ? text + 1 : text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') number._digits += *c;
  }
  number._exponent = std::atoi(c + 1);
  number.Trim();
  return number;
}

void DecimalDigits::Trim() {
  const std::size_t last = _digits.find_last_not_of('0');
  if (last == std::string::npos) {
    _digits.clear();
    _exponent = 0;
    return;
  }
  _digits.resize(last + 1);
}

void DecimalDigits::RoundToSignificant(int count) {
  if (count >= DigitCount()) return;
  const bool up = count >= 0 && _digits[static_cast<std::size_t>(count)] >= '5';
  _digits.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (up) {
    std::size_t i = _digits.size();
    while (i > 0 && _digits[i - 1] == '9') --i;
    if (i == 0) {
      // 9.99 rounds to 10: one digit more in front.
      _digits = "1";
      ++_exponent;
    } else {
      _digits.resize(i);
      ++_digits[i - 1];
    }
  }
  Trim();
}

void DecimalDigits::WriteGeneral(std::string& out, int precision, const Culture& culture) const {
  DecimalDigits number = *this;
  number.RoundToSignificant(precision);
  // Zero has one text: negative zero is written "0", as the fixed forms write it.
  if (number.IsZero()) {
    out += '0';
    return;
  }
  const std::string& digits = number._digits;
  const int exponent = number._exponent;
  if (_negative) out += culture.negativeSign;
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      out += '0';
      out += culture.decimalSeparator;
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out.append(digits, 0, whole);
        out += culture.decimalSeparator;
        out.append(digits, whole);
      }
    }
    return;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += culture.decimalSeparator;
    out.append(digits, 1);
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  out += exponentText;
}

void DecimalDigits::WriteFixed(std::string& out, int decimals, bool grouped, const Culture& culture) const {
  DecimalDigits number = *this;
  number.RoundToSignificant(_exponent + 1 + decimals);
  const std::string& digits = number._digits;
  // The digit at power of ten `power`, 0 where there is none.
  const auto digitAt = [&](int power) {
    const int index = number._exponent - power;
    return index >= 0 && index < number.DigitCount() && !number.IsZero() ? digits[static_cast<std::size_t>(index)]
                                                                         : '0';
  };
  if (number._negative && !number.IsZero()) out += culture.negativeSign;
  const int highest = number.IsZero() || number._exponent < 0 ? 0 : number._exponent;
  for (int power = highest; power >= 0; --power) {
    out += digitAt(power);
    if (grouped && power > 0 && power % 3 == 0) out += culture.groupSeparator;
  }
  if (decimals <= 0) return;
  out += culture.decimalSeparator;
  for (int power = -1; power >= -decimals; --power) out += digitAt(power);
}

void DecimalDigits::WriteInteger(std::string& out, int minimumDigits, const Culture& culture) const {
  if (_negative && !IsZero()) out += culture.negativeSign;
  const int whole = IsZero() ? 1 : _exponent + 1;
  if (minimumDigits > whole) out.append(static_cast<std::size_t>(minimumDigits - whole), '0');
  if (IsZero()) {
    out += '0';
    return;
  }
  out += _digits;
  out.append(static_cast<std::size_t>(whole - DigitCount()), '0');
}

}  // namespace platform
