#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/SystemLanguage.h"

namespace platform {

struct Culture;

// What the machine says about itself: the user's language and the device's model name.
class SystemInfo {
 public:
  // The language of the user's locale, read from the environment.
  static SystemLanguage Language();
  // The language of the locale that POSIX applies to messages: the first of LC_ALL,
  // LC_MESSAGES and LANG that is set and not empty. Any may be null. Locale names have the
  // form language[_territory][.codeset][@modifier] ("pt_BR", "uk_UA.UTF-8@euro", "be").
  static SystemLanguage LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
  // The language of one locale name.
  static SystemLanguage LanguageOfLocaleName(std::string_view locale);
  // How the user's language writes numbers and dates: Culture::ForLanguage(Language()).
  static const Culture& NumberCulture();

  // The machine's product name as its firmware reports it, else its host name, else a fixed
  // text; never empty.
  static std::string DeviceModel();
  // The same from the given sources: the trimmed first line of `productNameFile` when it has
  // any text, else the trimmed `hostName`, else the fixed text.
  static std::string DeviceModel(const std::filesystem::path& productNameFile, std::string_view hostName);

  // What DeviceModel reports when no source names the machine.
  static constexpr std::string_view UnknownDeviceModel = "Unknown computer";
};

}  // namespace platform
