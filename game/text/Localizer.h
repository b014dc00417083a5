#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/SystemLanguage.h"

namespace platform {
class LocalizationTable;
}

namespace game {

// Loads the game's localization table (the one of the process, in its context) and picks its
// language from the system language.
class Localizer {
 public:
  // The text resources that together form the table, in loading order.
  static constexpr std::array<std::string_view, 1> Dictionaries{"Common"};

  // Loads the table and sets the language for the system's language.
  static void Initialize(platform::LocalizationTable& table);
  // The same for a given system language.
  static void Initialize(platform::LocalizationTable& table, platform::SystemLanguage systemLanguage);
  // "Russian" for Belarusian, Ukrainian and Russian; "English" for every other language.
  static std::string_view LanguageFor(platform::SystemLanguage systemLanguage);

  // The text of `key` in the current language (the key itself when the table lacks it).
  // An empty key throws ArgumentException; no text at all (no table, or empty in both the
  // current and the first language) throws platform::Exception.
  static std::string Get(const platform::LocalizationTable& table, std::string_view key);
};

}  // namespace game
