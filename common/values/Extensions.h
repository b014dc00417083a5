#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/runtime/CRandom.h"
#include "common/runtime/EnumMembers.h"
#include "platform/base/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/text/WhiteSpace.h"

namespace common::Extensions {

// Reorders `source` in place, uniformly at random (Fisher-Yates, drawing from CRandom), and
// returns it.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& source);

// Whether `object` carries a component of type T (or derived from it) that has not been
// destroyed.
template <class T>
bool HasComponent(const platform::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

// `value` rounded half to even. Beyond the 64-bit range the result saturates: 2^63 and above
// (and +infinity) give the largest value, -2^63 and below (and -infinity) the smallest; NaN
// gives 0.
std::int64_t RoundToLong(float value);
std::int64_t RoundToLong(double value);

// value + add, or the largest 64-bit value when the true sum leaves the 64-bit range in
// either direction.
std::int64_t SafeSum(std::int64_t value, std::int64_t add);

// One "0" or "1" per bit, bit 0 first.
std::string ToBitString(const std::vector<bool>& bits);

// Asks the engine to destroy every child object of `node`. Destruction happens at the end of
// the frame, so the children stay listed until then.
void Clear(platform::Transform& node);

// The parsed value of an enumeration's text: a member name (exact case), a decimal number
// (also one that names no member) or member names joined by commas, whose values are OR-ed.
// Surrounding blanks are ignored. An empty text or an unknown name throws ArgumentException;
// a number outside the enumeration's range throws OverflowException.
template <NamedEnum T>
T ToEnum(std::string_view value);

namespace detail {
bool LooksNumeric(std::string_view text);
// The decimal number of `text` if it fits in [min, max]; OverflowException otherwise,
// ArgumentException when it is no number.
std::int64_t ParseEnumNumber(std::string_view text, std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowUnknownEnumText(std::string_view text);
}  // namespace detail

template <class T>
std::vector<T>& Shuffle(std::vector<T>& source) {
  if (source.size() > std::size_t(INT_MAX)) {
    throw platform::ArgumentOutOfRangeException("The list is too long to shuffle.");
  }
  for (std::size_t last = source.size(); last > 1; --last) {
    const std::size_t pick = static_cast<std::size_t>(CRandom::GetRandom(static_cast<int>(last)));
    using std::swap;
    swap(source[pick], source[last - 1]);
  }
  return source;
}

template <NamedEnum T>
T ToEnum(std::string_view value) {
  using Underlying = std::underlying_type_t<T>;
  const std::string_view text = platform::TrimWhiteSpace(value);
  if (text.empty()) detail::ThrowUnknownEnumText(value);
  if (detail::LooksNumeric(text)) {
    return static_cast<T>(
        detail::ParseEnumNumber(text, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max()));
  }
  Underlying combined = 0;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = platform::TrimWhiteSpace(rest.substr(0, comma));
    bool found = false;
    for (const auto& [name, member] : EnumMembers<T>::Values) {
      if (name == part) {
        combined = static_cast<Underlying>(combined | static_cast<Underlying>(member));
        found = true;
        break;
      }
    }
    if (!found) detail::ThrowUnknownEnumText(value);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return static_cast<T>(combined);
}

}  // namespace common::Extensions
