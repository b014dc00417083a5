// Any text as the localization table: a table whose every key can be looked up in every
// language, or FormatException with the table in use left as it was.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/CsvReader.h"
#include "platform/ui/LocalizationTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  platform::Prefs::Install(std::make_unique<platform::MemoryPreferences>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  try {
    platform::LocalizationTable::Load(csv);
  } catch (const platform::FormatException&) {
    return 0;
  }
  if (!platform::LocalizationTable::IsLoaded() || platform::LocalizationTable::Languages().empty()) std::abort();
  // The records as the table read them: the first cell of each row after the header is a key.
  const auto records = platform::CsvReader::Read(csv);
  for (const std::string& language : platform::LocalizationTable::Languages()) {
    platform::LocalizationTable::SetLanguage(language);
    for (std::size_t row = 1; row < records.size() && row < 64; ++row) {
      if (!records[row].cells.empty() && !platform::LocalizationTable::Get(records[row].cells[0])) std::abort();
    }
  }
  platform::LocalizationTable::SetLanguage("None of them");
  platform::LocalizationTable::Get("no such key");
  return 0;
}
