/*
 * Works out the user's language from the locale variables and a name for the machine. Language
 * passes the environment to LanguageFromLocale, which picks one value and has LanguageOfLocaleName
 * look its code up in the table; NumberCulture builds on the same answer. DeviceModel tries the
 * firmware's product name, then the host name, then a fixed text. The overloads that take their
 * inputs as arguments hold the rules, while the others only supply this machine's values.
 */
#include "platform/system/SystemInfo.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/text/Culture.h"
#include "platform/text/WhiteSpace.h"

namespace platform {
namespace {

// Linux shows the firmware's product name here; a machine without the file falls back to its host
// name.
constexpr const char* ProductNameFile = "/sys/class/dmi/id/product_name";
// Product names are short; this bounds what a strange file can make us read.
constexpr std::size_t MaxProductNameLength = 256;

using L = SystemLanguage;

// Codes must be in lower case, since the lookup lowers only the locale's side before comparing.
struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639-1 codes (639-2 where a language has no two-letter code, as "fil").
constexpr LanguageCode LanguageCodes[] = {
    {"af", L::Afrikaans},  {"am", L::Amharic},   {"ar", L::Arabic},     {"az", L::Azerbaijani}, {"be", L::Belarusian},
    {"bg", L::Bulgarian},  {"bn", L::Bengali},   {"bs", L::Bosnian},    {"ca", L::Catalan},     {"cs", L::Czech},
    {"cy", L::Welsh},      {"da", L::Danish},    {"de", L::German},     {"el", L::Greek},       {"en", L::English},
    {"eo", L::Esperanto},  {"es", L::Spanish},   {"et", L::Estonian},   {"eu", L::Basque},      {"fa", L::Persian},
    {"fi", L::Finnish},    {"fil", L::Filipino}, {"fo", L::Faroese},    {"fr", L::French},      {"ga", L::Irish},
    {"gl", L::Galician},   {"gu", L::Gujarati},  {"he", L::Hebrew},     {"hi", L::Hindi},       {"hr", L::Croatian},
    {"hu", L::Hungarian},  {"hy", L::Armenian},  {"id", L::Indonesian}, {"is", L::Icelandic},   {"it", L::Italian},
    {"ja", L::Japanese},   {"ka", L::Georgian},  {"kk", L::Kazakh},     {"km", L::Khmer},       {"kn", L::Kannada},
    {"ko", L::Korean},     {"ky", L::Kyrgyz},    {"lo", L::Lao},        {"lt", L::Lithuanian},  {"lv", L::Latvian},
    {"mk", L::Macedonian}, {"ml", L::Malayalam}, {"mn", L::Mongolian},  {"mr", L::Marathi},     {"ms", L::Malay},
    {"mt", L::Maltese},    {"my", L::Burmese},   {"nb", L::Norwegian},  {"ne", L::Nepali},      {"nl", L::Dutch},
    {"nn", L::Norwegian},  {"no", L::Norwegian}, {"pa", L::Punjabi},    {"pl", L::Polish},      {"pt", L::Portuguese},
    {"ro", L::Romanian},   {"ru", L::Russian},   {"si", L::Sinhala},    {"sk", L::Slovak},      {"sl", L::Slovenian},
    {"sq", L::Albanian},   {"sr", L::Serbian},   {"sv", L::Swedish},    {"sw", L::Swahili},     {"ta", L::Tamil},
    {"te", L::Telugu},     {"th", L::Thai},      {"tl", L::Filipino},   {"tr", L::Turkish},     {"uk", L::Ukrainian},
    {"ur", L::Urdu},       {"uz", L::Uzbek},     {"vi", L::Vietnamese}, {"zh", L::Chinese},     {"zu", L::Zulu},
};

// The first line of `file` without its surrounding white space; empty when it cannot be read.
std::string ReadFirstLine(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text(MaxProductNameLength, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  // gcount is what was really read, so a file that cannot be opened leaves an empty text and a
  // short one loses its NUL padding.
  text.resize(static_cast<std::size_t>(stream.gcount()));
  // Without a line break find gives npos, and substr then keeps the whole text.
  return std::string(TrimWhiteSpace(std::string_view(text).substr(0, text.find('\n'))));
}

std::string HostName() {
  // The zero fill and the length one short keep the last byte NUL, so the name is ended even if
  // gethostname cuts it without ending it.
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

SystemLanguage SystemInfo::Language() {
  return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

SystemLanguage SystemInfo::LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // The order is POSIX precedence, with LC_ALL overriding the others.
  for (const char* value : {lcAll, lcMessages, lang}) {
    // An empty variable counts as unset. The first one with text decides alone: LC_ALL "C" with
    // LANG "de_DE" gives Unknown, not German.
    if (value && *value) return LanguageOfLocaleName(value);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::LanguageOfLocaleName(std::string_view locale) {
  // "C", "C.UTF-8" and "POSIX" name no language and find no code below.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  std::string code;
  // Lowers ASCII letters only, whatever the C locale, so "PT_BR.UTF-8" is cut to "PT" and looked
  // up as "pt".
  for (const char c : language) code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const LanguageCode& entry : LanguageCodes) {
    // The whole code must match, so "fil" is not mistaken for "fi".
    if (entry.code == code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

const Culture& SystemInfo::NumberCulture() { return Culture::ForLanguage(Language()); }

// The host name is fetched even when the product name will be used.
std::string SystemInfo::DeviceModel() { return DeviceModel(ProductNameFile, HostName()); }

std::string SystemInfo::DeviceModel(const std::filesystem::path& productNameFile, std::string_view hostName) {
  std::string productName = ReadFirstLine(productNameFile);
  // A blank first line was trimmed to nothing, so it counts as no product name.
  if (!productName.empty()) return productName;
  const std::string_view host = TrimWhiteSpace(hostName);
  if (!host.empty()) return std::string(host);
  return std::string(UnknownDeviceModel);
}

}  // namespace platform
