// Prints the language and number culture the game picks from this process's locale settings.
#include <cstdio>

#include "game/text/Localizer.h"
#include "platform/core/Context.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/Culture.h"
#include "platform/ui/LocalizationTable.h"

int main() {
  platform::Context context;
  platform::LocalizationTable& table = context.Get<platform::LocalizationTable>();
  game::Localizer::Initialize(table);
  const platform::Culture& culture = platform::SystemInfo::NumberCulture();
  std::printf("%s %s\n", table.Language().c_str(), culture.name.empty() ? "invariant" : culture.name.c_str());
  return 0;
}
