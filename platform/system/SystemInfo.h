#pragma once

namespace platform {

// The languages the game tells apart, named in English.
enum class SystemLanguage {
  Belarusian,
  English,
  Portuguese,
  Russian,
  Ukrainian,
  Unknown,
};

// Facts about the system the game runs on.
class SystemInfo {
 public:
  // The user's language from the locale settings: the first of LC_ALL, LC_MESSAGES and LANG
  // that is set and not empty ("ru_RU.UTF-8" is Russian); Unknown for "C", "POSIX", nothing
  // set, or a language not listed.
  static SystemLanguage Language();
};

}  // namespace platform
