#include "game/services/AnalyticsSetup.h"

#include "game/services/GameSettingTable.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace game {

AnalyticsSetup::AnalyticsSetup()
    : APIKeyGooglePlay(platform::Settings::Current().Text(GameSettingTable::AnalyticsKeyGooglePlay)),
      APIKeyAppStore(platform::Settings::Current().Text(GameSettingTable::AnalyticsKeyAppStore)) {}

void AnalyticsSetup::Awake() { platform::Services::Analytics().SetApiKey(APIKeyGooglePlay); }

}  // namespace game
