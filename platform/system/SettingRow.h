#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// What a setting holds, as settings.json writes it: true or false, a whole number, a text, or
// a list of texts.
enum class SettingKind { Flag, WholeNumber, Text, Texts };

// What a setting's value must be besides being of its kind: `accepts` takes the value or not, and
// `expected` says what it takes in the warning that refuses one ("16 ASCII characters").
template <class Value>
struct SettingCheck {
  bool (*accepts)(Value);
  std::string_view expected;
};

// One row of a table of settings, one row a setting: its name in settings.json, its kind, its
// compiled-in default, the check a value of the file must pass, and a line of help. Each floor
// of the tree keeps one table of the settings it reads, and reads each through its row
// (Settings::Flag, WholeNumber, Text, Texts). Flags take every value of their kind; every
// other kind has a check, which its default passes.
class SettingRow {
 public:
  using Default = std::variant<bool, std::int64_t, std::string_view, std::span<const std::string_view>>;
  using Check = std::variant<std::monostate, SettingCheck<std::int64_t>, SettingCheck<std::string_view>,
                             SettingCheck<std::span<const std::string>>>;

  static constexpr SettingRow Flag(std::string_view name, bool fallback, std::string_view help) {
    return {name, SettingKind::Flag, fallback, std::monostate{}, help};
  }
  static constexpr SettingRow WholeNumber(std::string_view name, std::int64_t fallback,
                                          SettingCheck<std::int64_t> check, std::string_view help) {
    return {name, SettingKind::WholeNumber, fallback, check, help};
  }
  static constexpr SettingRow Text(std::string_view name, std::string_view fallback,
                                   SettingCheck<std::string_view> check, std::string_view help) {
    return {name, SettingKind::Text, fallback, check, help};
  }
  static constexpr SettingRow Texts(std::string_view name, std::span<const std::string_view> fallback,
                                    SettingCheck<std::span<const std::string>> check, std::string_view help) {
    return {name, SettingKind::Texts, fallback, check, help};
  }

  std::string_view name;
  SettingKind kind;
  // As the kind says: a bool, a std::int64_t, a std::string_view or a span of them.
  Default fallback;
  // A SettingCheck of the kind's type (of std::string for a list of texts); none for a flag.
  Check check;
  std::string_view help;

 private:
  constexpr SettingRow(std::string_view name_, SettingKind kind_, Default fallback_, Check check_,
                       std::string_view help_)
      : name(name_), kind(kind_), fallback(fallback_), check(check_), help(help_) {}
};

}  // namespace platform
