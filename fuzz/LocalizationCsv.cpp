// Any text as the localization table: a table whose every key can be looked up in every
// language, or FormatException with the table in use left as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/text/CsvReader.h"
#include "platform/ui/LocalizationTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  // The table of a context of its own, which records the language in preferences in memory.
  platform::Context context;
  platform::LocalizationTable& table = context.Get<platform::LocalizationTable>();
  try {
    table.Load(csv);
  } catch (const platform::FormatException&) {
    return 0;
  }
  if (!table.IsLoaded() || table.Languages().empty()) std::abort();
  // The records as the table read them: the first cell of each row after the header is a key.
  const auto records = platform::CsvReader::Read(csv);
  for (const std::string& language : table.Languages()) {
    table.SetLanguage(language);
    for (std::size_t row = 1; row < records.size() && row < 64; ++row) {
      if (!records[row].cells.empty() && !table.Get(records[row].cells[0])) std::abort();
    }
  }
  table.SetLanguage("None of them");
  table.Get("no such key");
  return 0;
}
