// Prints the language and number culture the game picks from this process's locale settings.
#include <cstdio>

#include "game/text/Localizer.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/Culture.h"
#include "platform/ui/LocalizationTable.h"

int main() {
  game::Localizer::Initialize();
  const platform::Culture& culture = platform::SystemInfo::NumberCulture();
  std::printf("%s %s\n", platform::LocalizationTable::Language().c_str(),
              culture.name.empty() ? "invariant" : culture.name.c_str());
  return 0;
}
