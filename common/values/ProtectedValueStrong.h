#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "platform/time/DateTime.h"

namespace common {

// An immutable value kept as its text form encoded with B64R, read back by parsing that text.
// Numbers are written and read in the current culture. A getter whose kind the text is not
// throws FormatException.
class ProtectedValueStrong {
 public:
  ProtectedValueStrong(bool value);
  ProtectedValueStrong(std::int32_t value);
  ProtectedValueStrong(std::int64_t value);
  ProtectedValueStrong(std::string_view value);
  ProtectedValueStrong(const std::string& value) : ProtectedValueStrong(std::string_view(value)) {}
  // A null text throws ArgumentNullException.
  ProtectedValueStrong(const char* value);
  // The tick count in decimal.
  ProtectedValueStrong(platform::DateTime value);
  // The general form with 7 significant digits.
  ProtectedValueStrong(float value);
  // The general form with 15 significant digits.
  ProtectedValueStrong(double value);

  std::string String() const;
  double DefaultValue() const { return Double(); }
  double Double() const;
  // "True" or "False" in any case.
  bool Bool() const;
  std::int32_t Int() const;
  std::int64_t Long() const;
  float Float() const;
  // A date-time of Long() ticks.
  platform::DateTime DateTime() const;
  // Double() rounded down, as an integer (saturated beyond the range, 0 for not-a-number).
  std::int64_t Round() const;

  std::string ToString() const { return String(); }
  // A text leaf holding the encoded text.
  platform::JsonNode ToJson() const { return platform::JsonNode(_protected); }
  // A missing node throws ArgumentNullException, one that is not a text FormatException.
  static ProtectedValueStrong FromJson(const platform::JsonNode* node);
  static ProtectedValueStrong FromJson(const platform::JsonNode& node) { return FromJson(&node); }
  ProtectedValueStrong Copy() const { return *this; }

  // The encoded texts are the same.
  friend bool operator==(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
    return a._protected == b._protected;
  }

  // DefaultValue() of both, combined as doubles.
  friend ProtectedValueStrong operator+(const ProtectedValueStrong& a, const ProtectedValueStrong& b);
  friend ProtectedValueStrong operator-(const ProtectedValueStrong& a, const ProtectedValueStrong& b);
  friend ProtectedValueStrong operator*(const ProtectedValueStrong& a, const ProtectedValueStrong& b);
  friend ProtectedValueStrong operator/(const ProtectedValueStrong& a, const ProtectedValueStrong& b);
  // Replace the value by DefaultValue() plus or minus 1.
  ProtectedValueStrong& operator++() { return *this = ProtectedValueStrong(DefaultValue() + 1.0); }
  ProtectedValueStrong& operator--() { return *this = ProtectedValueStrong(DefaultValue() - 1.0); }
  ProtectedValueStrong operator++(int);
  ProtectedValueStrong operator--(int);

  // DefaultValue() of both, compared as doubles.
  friend bool operator<(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
    return a.DefaultValue() < b.DefaultValue();
  }
  friend bool operator>(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
    return a.DefaultValue() > b.DefaultValue();
  }
  friend bool operator<=(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
    return a.DefaultValue() <= b.DefaultValue();
  }
  friend bool operator>=(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
    return a.DefaultValue() >= b.DefaultValue();
  }

 private:
  struct Encoded {};
  // Keeps an already encoded text.
  ProtectedValueStrong(Encoded, std::string encoded) : _protected(std::move(encoded)) {}
  static ProtectedValueStrong FromPlainText(std::string_view text);

  std::string _protected;
};

}  // namespace common
