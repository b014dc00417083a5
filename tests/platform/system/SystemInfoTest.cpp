/*
 * Checks how the system language is worked out from locale names and how a device model text is
 * chosen. The language and model functions take their inputs as arguments, so tables of cases can
 * stand in for the environment and for the system's product name file. The language test for
 * variables builds on the one for names: first a variable is picked, then its name is mapped.
 */
#include "platform/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TempFolder.h"

namespace {

using platform::SystemInfo;
using platform::SystemLanguage;

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

TEST(SystemInfo, LanguageOfLocaleNames) {
  // The language code ends at the first "_", "." or "@", and its case does not matter: "EN_us"
  // gives "en". The whole code has to match, so "r" and "rus" are unknown although "ru" is
  // Russian, while the three-letter "fil" is a known code of its own.
  const LocaleCase cases[] = {
      {"ru_RU.UTF-8", SystemLanguage::Russian},
      {"pt_BR", SystemLanguage::Portuguese},
      {"uk_UA.UTF-8@euro", SystemLanguage::Ukrainian},
      {"be", SystemLanguage::Belarusian},
      {"be_BY@latin", SystemLanguage::Belarusian},
      {"en", SystemLanguage::English},
      {"en_US.UTF-8", SystemLanguage::English},
      {"de.ISO-8859-1", SystemLanguage::German},
      {"zh_TW.Big5", SystemLanguage::Chinese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"fil_PH", SystemLanguage::Filipino},
      {"EN_us", SystemLanguage::English},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
      {"r", SystemLanguage::Unknown},
      {"rus_RU", SystemLanguage::Unknown},
      {"_RU.UTF-8", SystemLanguage::Unknown},
      {"/usr/lib/locale/ru_RU", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const LocaleCase& c : cases) EXPECT_EQ(SystemInfo::LanguageOfLocaleName(c.locale), c.language) << c.locale;
}

// A null pointer is an unset variable. An empty string is treated the same way and passes the
// choice on to the next variable.
struct EnvironmentCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  SystemLanguage language;
};

TEST(SystemInfo, LanguageFollowsThePosixOrderOfLocaleVariables) {
  // The order is LC_ALL, LC_MESSAGES, LANG. With "C" in the first, the Russian names after it are
  // not looked at and the result is Unknown.
  const EnvironmentCase cases[] = {
      {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
      {nullptr, nullptr, "ru_RU.UTF-8", SystemLanguage::Russian},
      {"", "", "uk_UA.UTF-8", SystemLanguage::Ukrainian},
      {nullptr, "be_BY.UTF-8", "en_US.UTF-8", SystemLanguage::Belarusian},
      {"pt_BR.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", SystemLanguage::Portuguese},
      // The first variable that is set decides, even when it names no language.
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", SystemLanguage::Unknown},
      {nullptr, "POSIX", "ru_RU.UTF-8", SystemLanguage::Unknown},
      {"", "", "", SystemLanguage::Unknown},
  };
  for (const EnvironmentCase& c : cases) {
    EXPECT_EQ(SystemInfo::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language)
        << (c.lcAll ? c.lcAll : "(unset)") << " " << (c.lcMessages ? c.lcMessages : "(unset)") << " "
        << (c.lang ? c.lang : "(unset)");
  }
}

struct ModelCase {
  // The content of the product name file; nothing: there is no such file.
  std::optional<const char*> productName;
  const char* hostName;
  std::string_view model;
};

TEST(SystemInfo, DeviceModelIsTheProductNameElseTheHostNameElseAFixedText) {
  const gptest::TempFolder folder;
  // Only the first line of the file counts, with white space trimmed from both ends. If nothing is
  // left, as with "   \n", the host name is trimmed and used, and if that is blank too,
  // UnknownDeviceModel.
  const ModelCase cases[] = {
      {"ThinkPad X1 Carbon Gen 9\n", "desk", "ThinkPad X1 Carbon Gen 9"},
      {" \t Padded Name \r\n", "desk", "Padded Name"},
      {"First line\nSecond line\n", "desk", "First line"},
      {"\n", "desk", "desk"},
      {"   \n", " desk\n", "desk"},
      {std::nullopt, "desk", "desk"},
      {std::nullopt, "", SystemInfo::UnknownDeviceModel},
      {"", "  ", SystemInfo::UnknownDeviceModel},
  };
  int index = 0;
  for (const ModelCase& c : cases) {
    // Every case gets a file name of its own, so a case without a file cannot pick up the one
    // written by an earlier case.
    const std::filesystem::path file = folder / ("product_name_" + std::to_string(index++));
    if (c.productName) gptest::WriteFileBytes(file, *c.productName);
    EXPECT_EQ(SystemInfo::DeviceModel(file, c.hostName), c.model) << c.productName.value_or("(no file)");
  }
  // Without arguments the answer depends on the machine running the test; it only has to be
  // non-empty.
  EXPECT_FALSE(SystemInfo::DeviceModel().empty());
}

}  // namespace
