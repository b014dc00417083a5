#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/SystemLanguage.h"

namespace platform {

// How numbers and dates are written in a language.
struct Culture {
  std::string name;
  std::string decimalSeparator;
  // Empty: numbers are never grouped.
  std::string groupSeparator;
  std::string negativeSign = "-";
  // How dates and times are written: d, dd, M, MM, MMM (the month's abbreviation), yyyy, h, hh
  // (12-hour), H, HH, mm, ss, tt (AM or PM); anything else is copied.
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longTimePattern = "HH:mm:ss";
  // A date as the language writes it for people to read, with no order of day and month to
  // guess: "2 Jan 2027", "02.01.2027".
  std::string readableDatePattern = "dd MMM yyyy";
  // English by default: no pattern of another culture writes MMM.
  std::array<std::string_view, 12> monthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // A full stop, no grouping: the form that reads the same everywhere.
  static const Culture& Invariant();
  // A comma groups, a full stop separates.
  static const Culture& English();
  // A no-break space groups, a comma separates.
  static const Culture& Russian();

  // The number forms of a system language: Russian for Russian, Ukrainian and Belarusian
  // (they write numbers alike), the invariant culture for an unknown language, English for
  // every other one (the game's texts are English for them too).
  static const Culture& ForLanguage(SystemLanguage language);
  // The culture of a language named in English ("English", "Russian", as the localization
  // table's columns name them); nullptr for another name.
  static const Culture* ForLanguageName(std::string_view name);

  // The culture the game writes numbers in; the invariant one until the game chooses (at
  // start-up, SystemInfo::NumberCulture).
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
};

}  // namespace platform
