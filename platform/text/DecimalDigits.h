#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Culture.h"

namespace platform {

// A finite number as decimal digits: sign, the significant digits without leading or trailing
// zeros, and the power of ten of the first digit (1234.5 is "12345" with exponent 3). Zero has
// no digits. The writers lay the digits out in a culture; rounding is half away from zero.
class DecimalDigits {
 public:
  static DecimalDigits Of(std::int64_t value);
  static DecimalDigits Of(std::uint64_t value);
  // The value rounded to `significantDigits` (1 ... 17) digits; it must be finite.
  static DecimalDigits Of(double value, int significantDigits);

  bool Negative() const noexcept { return _negative; }
  bool IsZero() const noexcept { return _digits.empty(); }
  int DigitCount() const noexcept { return static_cast<int>(_digits.size()); }

  // The general form with at most `precision` significant digits: plain notation when the
  // exponent lies in -5 (exclusive) ... precision (exclusive), else "d.dddE+xx".
  void WriteGeneral(std::string& out, int precision, const Culture& culture) const;
  // Exactly `decimals` digits after the decimal separator, the whole part grouped by threes
  // when `grouped`. The sign is dropped when the rounded value is zero.
  void WriteFixed(std::string& out, int decimals, bool grouped, const Culture& culture) const;
  // The whole number with at least `minimumDigits` digits, padded with leading zeros.
  void WriteInteger(std::string& out, int minimumDigits, const Culture& culture) const;

 private:
  // Every digit a double can have: its exact decimal expansion is at most 767 digits long.
  static constexpr int ExactDigits = 767;

  // `value` with `significantDigits` digits as printf rounds them (an exact tie to even).
  static DecimalDigits Printed(double value, int significantDigits);
  // Keeps `count` significant digits (0 or more), rounding half away from zero.
  void RoundToSignificant(int count);
  void Trim();

  bool _negative = false;
  std::string _digits;
  int _exponent = 0;
};

}  // namespace platform
