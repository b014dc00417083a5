#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace common {

// The named members of an enumeration, for parsing names and writing them back. An
// enumeration opts in with a specialisation next to its definition:
//
//   enum class Weather { Calm, Gust };
//   template <> struct common::EnumMembers<Weather> {
//     static constexpr std::array Values{std::pair{std::string_view("Calm"), Weather::Calm},
//                                        std::pair{std::string_view("Gust"), Weather::Gust}};
//   };
template <class T>
struct EnumMembers;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
  EnumMembers<T>::Values;
};

// The member name of `value`, or its number in decimal when no member has that value.
template <NamedEnum T>
std::string EnumName(T value) {
  for (const auto& [name, member] : EnumMembers<T>::Values) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

}  // namespace common
