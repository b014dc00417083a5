#pragma once

#include <string>

#include "platform/text/SystemLanguage.h"

namespace platform {

// How numbers are written in a language: the decimal and group separators.
struct Culture {
  std::string name;
  std::string decimalSeparator;
  // Empty: numbers are never grouped.
  std::string groupSeparator;
  std::string negativeSign = "-";
  // How dates and times are written: d, dd, M, MM, yyyy, h, hh (12-hour), H, HH, mm, ss, tt
  // (AM or PM); anything else is copied.
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longTimePattern = "HH:mm:ss";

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

  // The culture the game writes numbers in; the invariant one until the game chooses (at
  // start-up, SystemInfo::NumberCulture).
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
};

}  // namespace platform
