#include "platform/system/SystemInfo.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {
namespace {

std::string_view LocaleSetting() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

SystemLanguage SystemInfo::Language() {
  // "language[_territory][.codeset][@modifier]"
  const std::string_view locale = LocaleSetting();
  std::string code(locale.substr(0, locale.find_first_of("_.@")));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "be") return SystemLanguage::Belarusian;
  if (code == "en") return SystemLanguage::English;
  if (code == "pt") return SystemLanguage::Portuguese;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "uk") return SystemLanguage::Ukrainian;
  return SystemLanguage::Unknown;
}

}  // namespace platform
