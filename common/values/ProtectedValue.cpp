#include "common/values/ProtectedValue.h"

#include <cstring>
#include <limits>

#include "common/codecs/Md5.h"
#include "common/values/ValueText.h"
#include "platform/base/Exceptions.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/NumberText.h"

namespace common {
namespace {

using ValueType = ProtectedValue::ValueType;

template <class Number>
std::vector<std::uint8_t> BytesOf(Number value) {
  std::vector<std::uint8_t> bytes(sizeof(Number));
  std::memcpy(bytes.data(), &value, sizeof(Number));
  return bytes;
}

template <class Number>
Number NumberOf(const std::vector<std::uint8_t>& bytes) {
  Number value{};
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof(Number)));
  return value;
}

bool IsNumeric(ValueType type) { return type == ValueType::Int64 || type == ValueType::Double; }

[[noreturn]] void ThrowUnsupportedPair(ValueType a, const char* symbol, ValueType b) {
  throw platform::NotImplementedException(std::string(ProtectedValue::TypeName(a)) + symbol +
                                          ProtectedValue::TypeName(b));
}

// Integer arithmetic in 64-bit two's complement: overflow wraps.
std::int64_t Wrap(std::uint64_t value) { return static_cast<std::int64_t>(value); }

std::int64_t DivideIntegers(std::int64_t a, std::int64_t b) {
  if (b == 0) throw platform::DivideByZeroException();
  if (a == std::numeric_limits<std::int64_t>::min() && b == -1) return a;
  return a / b;
}

template <class IntegerOperation, class DoubleOperation>
ProtectedValue Combine(const ProtectedValue& a, const ProtectedValue& b, const char* symbol, IntegerOperation integers,
                       DoubleOperation doubles) {
  if (!IsNumeric(a.Type()) || !IsNumeric(b.Type())) ThrowUnsupportedPair(a.Type(), symbol, b.Type());
  if (a.Type() == ValueType::Int64 && b.Type() == ValueType::Int64) return ProtectedValue(integers(a.Long(), b.Long()));
  return ProtectedValue(doubles(a.Double(), b.Double()));
}

const std::string& TextOf(const platform::JsonNode* node, const char* what) {
  if (!node) throw platform::ArgumentNullException(std::string("The protected value has no ") + what + ".");
  if (!node->IsText())
    throw platform::FormatException(std::string("The protected value's ") + what + " is not a text.");
  return node->Text();
}

double ParseDoubleText(const std::string& text) {
  // Written with "." everywhere, but a float or double leaf of the binary form comes back in
  // the device's own number format.
  if (const auto invariant = platform::ParseDouble(text)) return *invariant;
  return ValueText::ParseDouble(text, platform::Culture::Current());
}

}  // namespace

ProtectedValue::ProtectedValue(bool value)
    : ProtectedValue(std::vector<std::uint8_t>{value ? std::uint8_t{1} : std::uint8_t{0}}, ValueType::Boolean) {}
ProtectedValue::ProtectedValue(std::int32_t value) : ProtectedValue(static_cast<std::int64_t>(value)) {}
ProtectedValue::ProtectedValue(std::int64_t value) : ProtectedValue(BytesOf(value), ValueType::Int64) {}
ProtectedValue::ProtectedValue(std::string_view value)
    : ProtectedValue(std::vector<std::uint8_t>(value.begin(), value.end()), ValueType::String) {}
ProtectedValue::ProtectedValue(const char* value)
    : ProtectedValue(value ? std::string_view(value)
                           : throw platform::ArgumentNullException("A protected text cannot be null.")) {}
ProtectedValue::ProtectedValue(platform::DateTime value) : ProtectedValue(value.Ticks()) {}
ProtectedValue::ProtectedValue(float value) : ProtectedValue(static_cast<double>(value)) {}
ProtectedValue::ProtectedValue(double value) : ProtectedValue(BytesOf(value), ValueType::Double) {}

ProtectedValue::ProtectedValue(std::vector<std::uint8_t> plain, ValueType type)
    : _protected(std::move(plain)), _type(type) {
  Encode(_protected);
}

bool ProtectedValue::Bool() const {
  if (_protected.empty()) throw platform::ArgumentOutOfRangeException("An empty text has no first byte.");
  return Plain()[0] != 0;
}

std::int64_t ProtectedValue::Long() const {
  switch (_type) {
    case ValueType::Int64:
      return NumberOf<std::int64_t>(Plain());
    case ValueType::Double:
      return ValueText::TruncateToInt64(NumberOf<double>(Plain()));
    default:
      GetUnknownType();
  }
}

std::int32_t ProtectedValue::Int() const { return static_cast<std::int32_t>(Long()); }

double ProtectedValue::Double() const {
  switch (_type) {
    case ValueType::Double:
      return NumberOf<double>(Plain());
    case ValueType::Int64:
      return static_cast<double>(NumberOf<std::int64_t>(Plain()));
    default:
      GetUnknownType();
  }
}

float ProtectedValue::Float() const { return static_cast<float>(Double()); }

std::string ProtectedValue::String() const {
  const std::vector<std::uint8_t> plain = Plain();
  return std::string(plain.begin(), plain.end());
}

platform::DateTime ProtectedValue::DateTime() const { return platform::DateTime(Long()); }

std::string ProtectedValue::ToString() const {
  switch (_type) {
    case ValueType::Boolean:
      return Bool() ? "True" : "False";
    case ValueType::Int64:
      return std::to_string(Long());
    case ValueType::Double:
      return platform::GeneralText(Double());
    case ValueType::String:
      return String();
  }
  return String();
}

platform::JsonNode ProtectedValue::ToJson() const {
  platform::JsonNode array = platform::JsonNode::MakeArray();
  array.Add(platform::JsonNode(ToString()));
  array.Add(platform::JsonNode(std::to_string(static_cast<int>(_type))));
  return array;
}

ProtectedValue ProtectedValue::FromJson(const platform::JsonNode* node) {
  if (!node) throw platform::ArgumentNullException("The protected value is missing.");
  if (!node->IsArray()) throw platform::NullReferenceException("The protected value is not a JSON array.");
  const std::int32_t code = ValueText::ParseInt32(TextOf(node->At(1), "kind code"));
  if (code < 0 || code >= static_cast<std::int32_t>(SupportedTypes.size())) {
    throw platform::ArgumentOutOfRangeException("The kind code " + std::to_string(code) + " is not 0 to 3.");
  }
  const platform::JsonNode* value = node->At(0);
  switch (SupportedTypes[static_cast<std::size_t>(code)]) {
    case ValueType::Boolean:
      return ProtectedValue(ValueText::ParseBoolean(TextOf(value, "value")));
    case ValueType::Int64:
      return ProtectedValue(ValueText::ParseInt64(TextOf(value, "value")));
    case ValueType::Double:
      return ProtectedValue(ParseDoubleText(TextOf(value, "value")));
    case ValueType::String:
      return ProtectedValue(value ? TextOf(value, "value") : std::string());
  }
  throw platform::ArgumentOutOfRangeException();
}

bool ProtectedValue::Equals(const ProtectedValue& other) const {
  if (_type == ValueType::Int64 && other._type == ValueType::Int64) return Long() == other.Long();
  if (IsNumeric(_type) && IsNumeric(other._type)) return Double() == other.Double();
  // Both scrambled with the same key: equal buffers mean equal plain bytes.
  return _protected == other._protected;
}

ProtectedValue operator+(const ProtectedValue& a, const ProtectedValue& b) {
  return Combine(
      a, b, " + ",
      [](std::int64_t x, std::int64_t y) {
        return Wrap(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y));
      },
      [](double x, double y) { return x + y; });
}

ProtectedValue operator-(const ProtectedValue& a, const ProtectedValue& b) {
  return Combine(
      a, b, " - ",
      [](std::int64_t x, std::int64_t y) {
        return Wrap(static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y));
      },
      [](double x, double y) { return x - y; });
}

ProtectedValue operator*(const ProtectedValue& a, const ProtectedValue& b) {
  return Combine(
      a, b, " * ",
      [](std::int64_t x, std::int64_t y) {
        return Wrap(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y));
      },
      [](double x, double y) { return x * y; });
}

ProtectedValue operator/(const ProtectedValue& a, const ProtectedValue& b) {
  return Combine(a, b, " / ", DivideIntegers, [](double x, double y) { return x / y; });
}

ProtectedValue ProtectedValue::operator++(int) {
  ProtectedValue before = *this;
  ++*this;
  return before;
}

ProtectedValue ProtectedValue::operator--(int) {
  ProtectedValue before = *this;
  --*this;
  return before;
}

bool operator<(const ProtectedValue& a, const ProtectedValue& b) {
  if (!IsNumeric(a.Type()) || !IsNumeric(b.Type())) ThrowUnsupportedPair(a.Type(), " < ", b.Type());
  if (a.Type() == ValueType::Int64 && b.Type() == ValueType::Int64) return a.Long() < b.Long();
  return a.Double() < b.Double();
}

bool operator>(const ProtectedValue& a, const ProtectedValue& b) {
  if (!IsNumeric(a.Type()) || !IsNumeric(b.Type())) ThrowUnsupportedPair(a.Type(), " > ", b.Type());
  if (a.Type() == ValueType::Int64 && b.Type() == ValueType::Int64) return a.Long() > b.Long();
  return a.Double() > b.Double();
}

bool operator<(const ProtectedValue& a, double b) {
  if (!IsNumeric(a.Type())) ThrowUnsupportedPair(a.Type(), " < ", ValueType::Double);
  return a.Double() < b;
}

bool operator>(const ProtectedValue& a, double b) {
  if (!IsNumeric(a.Type())) ThrowUnsupportedPair(a.Type(), " > ", ValueType::Double);
  return a.Double() > b;
}

const char* ProtectedValue::TypeName(ValueType type) noexcept {
  switch (type) {
    case ValueType::Boolean:
      return "Boolean";
    case ValueType::Int64:
      return "Int64";
    case ValueType::Double:
      return "Double";
    case ValueType::String:
      return "String";
  }
  return "Unknown";
}

void ProtectedValue::GetUnknownType() const {
  throw platform::NotImplementedException(std::string(TypeName(_type)) + " " + String());
}

const std::vector<std::uint8_t>& ProtectedValue::Key() {
  static const std::vector<std::uint8_t> key = [] {
    const std::string text =
        SessionKey && !SessionKey->empty() ? *SessionKey : Md5::Encode(platform::SystemInfo::DeviceModel());
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }();
  return key;
}

std::vector<std::uint8_t>& ProtectedValue::Encode(std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t>& key = Key();
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::vector<std::uint8_t> ProtectedValue::EncodeCopy(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> copy = bytes;
  return Encode(copy);
}

}  // namespace common
