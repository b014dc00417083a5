#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/Culture.h"

namespace platform {

// A type with a text form of its own, such as a protected value that writes its value.
template <class T>
concept HasTextForm = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of composite formatting: a number, a truth value, a text or the text form of
// an object. Texts are referred to, not copied: the argument lives only as long as the call
// it is made for.
class FormatArgument {
 public:
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArgument(T value)
  noexcept {
    if constexpr (std::is_signed_v<T>) {
      _value = static_cast<std::int64_t>(value);
    } else {
      _value = static_cast<std::uint64_t>(value);
    }
  }
  FormatArgument(bool value) noexcept : _value(value) {}
  FormatArgument(float value) noexcept : _value(value) {}
  FormatArgument(double value) noexcept : _value(value) {}
  FormatArgument(char value) : _value(std::string(1, value)) {}
  // A null pointer is an empty text.
  FormatArgument(const char* value) noexcept : _value(std::string_view(value ? value : "")) {}
  FormatArgument(std::string_view value) noexcept : _value(value) {}
  FormatArgument(const std::string& value) noexcept : _value(std::string_view(value)) {}
  template <HasTextForm T>
  FormatArgument(const T& value) : _value(std::string(value.ToString())) {}

  // Appends the argument written in `culture`. Numbers take a standard numeric format ("N0",
  // "F2", see FormatNumber; empty is the general form), which throws FormatException when it
  // is invalid. Texts, truth values ("True", "False") and text forms ignore the format.
  void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string_view, std::string> _value;
};

}  // namespace platform
