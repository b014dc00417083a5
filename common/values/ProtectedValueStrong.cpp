#include "common/values/ProtectedValueStrong.h"

#include <cmath>

#include "common/codecs/B64R.h"
#include "common/values/ValueText.h"
#include "platform/base/Exceptions.h"
#include "platform/text/NumberText.h"

namespace common {

ProtectedValueStrong ProtectedValueStrong::FromPlainText(std::string_view text) {
  return ProtectedValueStrong(Encoded{}, B64R::Encode(text));
}

ProtectedValueStrong::ProtectedValueStrong(bool value)
    : ProtectedValueStrong(FromPlainText(value ? "True" : "False")) {}
ProtectedValueStrong::ProtectedValueStrong(std::int32_t value)
    : ProtectedValueStrong(FromPlainText(std::to_string(value))) {}
ProtectedValueStrong::ProtectedValueStrong(std::int64_t value)
    : ProtectedValueStrong(FromPlainText(std::to_string(value))) {}
ProtectedValueStrong::ProtectedValueStrong(std::string_view value) : ProtectedValueStrong(FromPlainText(value)) {}
ProtectedValueStrong::ProtectedValueStrong(const char* value)
    : ProtectedValueStrong(value ? std::string_view(value)
                                 : throw platform::ArgumentNullException("A protected text cannot be null.")) {}
ProtectedValueStrong::ProtectedValueStrong(platform::DateTime value) : ProtectedValueStrong(value.Ticks()) {}
ProtectedValueStrong::ProtectedValueStrong(float value)
    : ProtectedValueStrong(FromPlainText(platform::GeneralText(value, platform::Culture::Current()))) {}
ProtectedValueStrong::ProtectedValueStrong(double value)
    : ProtectedValueStrong(FromPlainText(platform::GeneralText(value, platform::Culture::Current()))) {}

std::string ProtectedValueStrong::String() const { return B64R::Decode(_protected); }
double ProtectedValueStrong::Double() const { return ValueText::ParseDouble(String(), platform::Culture::Current()); }
bool ProtectedValueStrong::Bool() const { return ValueText::ParseBoolean(String()); }
std::int32_t ProtectedValueStrong::Int() const { return ValueText::ParseInt32(String()); }
std::int64_t ProtectedValueStrong::Long() const { return ValueText::ParseInt64(String()); }
float ProtectedValueStrong::Float() const { return ValueText::ParseFloat(String(), platform::Culture::Current()); }
platform::DateTime ProtectedValueStrong::DateTime() const { return platform::DateTime(Long()); }
std::int64_t ProtectedValueStrong::Round() const { return ValueText::TruncateToInt64(std::floor(Double())); }

ProtectedValueStrong ProtectedValueStrong::FromJson(const platform::JsonNode* node) {
  if (!node) throw platform::ArgumentNullException("The protected value is missing.");
  if (!node->IsText()) throw platform::FormatException("The protected value is not a JSON text.");
  return ProtectedValueStrong(Encoded{}, node->Text());
}

ProtectedValueStrong operator+(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
  return a.DefaultValue() + b.DefaultValue();
}
ProtectedValueStrong operator-(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
  return a.DefaultValue() - b.DefaultValue();
}
ProtectedValueStrong operator*(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
  return a.DefaultValue() * b.DefaultValue();
}
ProtectedValueStrong operator/(const ProtectedValueStrong& a, const ProtectedValueStrong& b) {
  return a.DefaultValue() / b.DefaultValue();
}

ProtectedValueStrong ProtectedValueStrong::operator++(int) {
  ProtectedValueStrong before = *this;
  ++*this;
  return before;
}

ProtectedValueStrong ProtectedValueStrong::operator--(int) {
  ProtectedValueStrong before = *this;
  --*this;
  return before;
}

}  // namespace common
