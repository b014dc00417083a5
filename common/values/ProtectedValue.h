#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"
#include "platform/time/DateTime.h"

namespace common {

// An immutable value of one of four kinds whose bytes are kept XOR-scrambled in memory with a
// process-wide key; every read unscrambles a fresh copy. Its JSON form is two texts: the
// value's text form and its kind code.
class ProtectedValue {
 public:
  // The kinds; the number is the kind code of the JSON form.
  enum class ValueType { Boolean = 0, Int64 = 1, Double = 2, String = 3 };
  static constexpr std::array SupportedTypes{ValueType::Boolean, ValueType::Int64, ValueType::Double,
                                             ValueType::String};

  // When set and not empty before the first value is made, its UTF-8 bytes are the key;
  // otherwise the key is the MD5 text of the device model name. Later changes do nothing.
  static inline std::optional<std::string> SessionKey;

  ProtectedValue(bool value);
  // Integers are kept as 64-bit integers.
  ProtectedValue(std::int32_t value);
  ProtectedValue(std::int64_t value);
  ProtectedValue(std::string_view value);
  ProtectedValue(const std::string& value) : ProtectedValue(std::string_view(value)) {}
  // A null text throws ArgumentNullException.
  ProtectedValue(const char* value);
  // The tick count, as an integer; the kind of time is not kept.
  ProtectedValue(platform::DateTime value);
  // Floats are kept as doubles.
  ProtectedValue(float value);
  ProtectedValue(double value);

  ValueType Type() const noexcept { return _type; }

  // True when the first plain byte is not 0, whatever the kind; ArgumentOutOfRangeException
  // for the empty text.
  bool Bool() const;
  // An integer as it is, a double truncated toward zero (not-a-number 0, beyond the range
  // saturated); NotImplementedException for other kinds.
  std::int64_t Long() const;
  // The low 32 bits of Long().
  std::int32_t Int() const;
  // A double as it is, an integer converted; NotImplementedException for other kinds.
  double Double() const;
  float Float() const;
  // The plain bytes as text, whatever the kind.
  std::string String() const;
  // A date-time of Long() ticks (kind unspecified).
  platform::DateTime DateTime() const;

  // "True"/"False"; decimal integers; doubles in the general form with 15 digits and "."
  // ("1E+16", "NaN", "-Infinity"); the text itself.
  std::string ToString() const;
  // An array of two texts: ToString() and the kind code.
  platform::JsonNode ToJson() const;
  // The inverse of ToJson. A missing node or kind code throws ArgumentNullException, a node
  // that is not an array NullReferenceException, a kind code outside 0 to 3
  // ArgumentOutOfRangeException, a text that is no value of its kind (or no number, for the
  // kind code) FormatException, an integer beyond 64 bits (a kind code beyond 32)
  // OverflowException.
  static ProtectedValue FromJson(const platform::JsonNode* node);
  static ProtectedValue FromJson(const platform::JsonNode& node) { return FromJson(&node); }
  ProtectedValue Copy() const { return *this; }

  // Integers compare as integers, doubles by IEEE rules, an integer and a double as doubles;
  // other pairs by their plain bytes (so the kinds themselves are not compared).
  bool Equals(const ProtectedValue& other) const;
  friend bool operator==(const ProtectedValue& a, const ProtectedValue& b) { return a.Equals(b); }

  // Integer with integer in 64-bit two's complement (overflow wraps, / truncates, dividing by
  // 0 throws DivideByZeroException); any other numeric pair as doubles; other kinds throw
  // NotImplementedException.
  friend ProtectedValue operator+(const ProtectedValue& a, const ProtectedValue& b);
  friend ProtectedValue operator-(const ProtectedValue& a, const ProtectedValue& b);
  friend ProtectedValue operator*(const ProtectedValue& a, const ProtectedValue& b);
  friend ProtectedValue operator/(const ProtectedValue& a, const ProtectedValue& b);
  // Replace the value by itself plus or minus the integer 1.
  ProtectedValue& operator++() { return *this = *this + 1; }
  ProtectedValue& operator--() { return *this = *this - 1; }
  ProtectedValue operator++(int);
  ProtectedValue operator--(int);

  // Numeric kinds only (NotImplementedException otherwise): two integers as integers, else
  // as doubles. <= and >= are the strict comparison or equality.
  friend bool operator<(const ProtectedValue& a, const ProtectedValue& b);
  friend bool operator>(const ProtectedValue& a, const ProtectedValue& b);
  friend bool operator<=(const ProtectedValue& a, const ProtectedValue& b) { return a < b || a == b; }
  friend bool operator>=(const ProtectedValue& a, const ProtectedValue& b) { return a > b || a == b; }
  friend bool operator<(const ProtectedValue& a, double b);
  friend bool operator>(const ProtectedValue& a, double b);
  friend bool operator<=(const ProtectedValue& a, double b) { return a < b || a == ProtectedValue(b); }
  friend bool operator>=(const ProtectedValue& a, double b) { return a > b || a == ProtectedValue(b); }

  // The kind's name in failure messages: "Boolean", "Int64", "Double", "String".
  static const char* TypeName(ValueType type) noexcept;

 private:
  // Scrambles `plain` in place and keeps it.
  ProtectedValue(std::vector<std::uint8_t> plain, ValueType type);

  [[noreturn]] void GetUnknownType() const;
  std::vector<std::uint8_t> Plain() const { return EncodeCopy(_protected); }

  static const std::vector<std::uint8_t>& Key();
  // XOR with the key in place; applying it twice restores the bytes.
  static std::vector<std::uint8_t>& Encode(std::vector<std::uint8_t>& bytes);
  static std::vector<std::uint8_t> EncodeCopy(const std::vector<std::uint8_t>& bytes);

  std::vector<std::uint8_t> _protected;
  ValueType _type;
};

}  // namespace common
