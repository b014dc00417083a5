#include "common/values/Extensions.h"

#include <cmath>
#include <optional>

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"
#include "platform/text/NumberText.h"

namespace common::Extensions {

std::int64_t RoundToLong(float value) { return RoundToLong(static_cast<double>(value)); }

std::int64_t RoundToLong(double value) {
  constexpr double twoTo63 = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  // Comparing the exact fraction with one half, rather than flooring value + 0.5, keeps
  // values such as 0.49999999999999994 and odd integers above 2^52 from rounding up.
  const double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  const double away = whole + (value < 0 ? -1 : 1);
  double rounded = whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) rounded = away;
  if (rounded >= twoTo63) return std::numeric_limits<std::int64_t>::max();
  if (rounded <= -twoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

std::int64_t SafeSum(std::int64_t value, std::int64_t add) {
  constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
  if ((value >= 0 && add > max - value) || (add < 0 && value < min - add)) return max;
  return value + add;
}

std::string ToBitString(const std::vector<bool>& bits) {
  std::string text;
  text.reserve(bits.size());
  for (const bool bit : bits) text.push_back(bit ? '1' : '0');
  return text;
}

void Clear(platform::Transform& node) {
  for (platform::Transform* child : node.Children()) platform::Destroy(child->Owner());
}

}  // namespace common::Extensions

namespace common::Extensions::detail {

bool LooksNumeric(std::string_view text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+');
}

std::int64_t ParseEnumNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  const std::optional<std::int64_t> number = platform::ParseInt64(text);
  if (!number && !platform::IsIntegerText(text)) ThrowUnknownEnumText(text);
  if (!number || *number < min || *number > max)
    throw platform::OverflowException("Value was either too large or too small for the enumeration.");
  return *number;
}

void ThrowUnknownEnumText(std::string_view text) {
  throw platform::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace common::Extensions::detail
