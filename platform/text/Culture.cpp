/*
 * Provides the fixed cultures, the mappings from languages to them and the process-wide current
 * one. Each culture is built on its first use and then lives until the program ends, so the
 * references and pointers given out stay valid.
 */
#include "platform/text/Culture.h"

namespace platform {
namespace {

const Culture* g_current = nullptr;

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture culture{"", ".", "", "-", "MM/dd/yyyy", "HH:mm:ss"};
  return culture;
}

const Culture& Culture::English() {
  static const Culture culture{"en-US", ".", ",", "-", "M/d/yyyy", "h:mm:ss tt", "d MMM yyyy"};
  return culture;
}

const Culture& Culture::Russian() {
  static const Culture culture{"ru-RU", ",", "\u00A0", "-", "dd.MM.yyyy", "H:mm:ss", "dd.MM.yyyy"};
  return culture;
}

const Culture& Culture::ForLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Belarusian:
      return Russian();
    case SystemLanguage::Unknown:
      return Invariant();
    default:
      return English();
  }
}

const Culture* Culture::ForLanguageName(std::string_view name) {
  // Matches exactly, including case; a culture's own name such as "en-US" gives nullptr.
  if (name == "English") return &English();
  if (name == "Russian") return &Russian();
  return nullptr;
}

const Culture& Culture::Current() { return g_current ? *g_current : Invariant(); }

// Only the address is kept, so `culture` must outlive every later use of Current().
void Culture::SetCurrent(const Culture& culture) { g_current = &culture; }

}  // namespace platform
