/*
 * Builds the localization table from the dictionary resources, joined into one text, and sets its
 * language; lookups then go through Get, which throws rather than hand out an empty text.
 */
#include "game/text/Localizer.h"

#include <vector>

#include "common/values/ByteHelper.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/system/SystemInfo.h"
#include "platform/ui/LocalizationTable.h"

namespace game {

void Localizer::Initialize(platform::LocalizationTable& table) { Initialize(table, platform::SystemInfo::Language()); }

void Localizer::Initialize(platform::LocalizationTable& table, platform::SystemLanguage systemLanguage) {
  std::vector<std::vector<std::uint8_t>> dictionaries;
  for (const std::string_view name : Dictionaries) dictionaries.push_back(platform::Resources::LoadBytes(name));
  const std::vector<std::uint8_t> text = common::ByteHelper::Join(dictionaries);
  // The view borrows the bytes of `text`, which last until this function returns.
  table.Load(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  table.SetLanguage(LanguageFor(systemLanguage));
}

std::string_view Localizer::LanguageFor(platform::SystemLanguage systemLanguage) {
  switch (systemLanguage) {
    case platform::SystemLanguage::Belarusian:
    case platform::SystemLanguage::Ukrainian:
    case platform::SystemLanguage::Russian:
      return "Russian";
    default:
      return "English";
  }
}

std::string Localizer::Get(const platform::LocalizationTable& table, std::string_view key) {
  if (key.empty()) throw platform::ArgumentException("Localization key can't be null.");
  const std::optional<std::string> text = table.Get(key);
  // A missing text and an empty one fail alike, so callers can use the result without checking it.
  if (!text || text->empty()) throw platform::Exception("Localization not found: " + std::string(key) + ".");
  return *text;
}

}  // namespace game
