/*
 * Copies both stores' keys out of the settings at construction, so that Awake needs only the
 * scene's context to find the analytics client and give it the key.
 */
#include "game/services/AnalyticsSetup.h"

#include "game/services/GameSettingTable.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace game {

AnalyticsSetup::AnalyticsSetup(const platform::Settings& settings)
    : APIKeyGooglePlay(settings.Text(GameSettingTable::AnalyticsKeyGooglePlay)),
      APIKeyAppStore(settings.Text(GameSettingTable::AnalyticsKeyAppStore)) {}

void AnalyticsSetup::Awake() {
  GetScene().GetContext().Get<platform::Services>().Analytics().SetApiKey(APIKeyGooglePlay);
}

}  // namespace game
