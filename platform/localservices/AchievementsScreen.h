#pragma once

#include <vector>

#include "platform/localservices/ServiceScreen.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {

// The achievements of the local games service: every achievement of the catalogue in its
// order, two columns, each with its sprite and localized name, bright when the player has
// completed it and faded under a lock when not, with how many are unlocked and a close
// button; the back key closes it too.
class AchievementsScreen final : public ServiceScreen {
 public:
  AchievementsScreen(std::vector<AchievementEntry> catalogue, std::vector<AchievementRecord> records);

  bool IsUnlocked(const AchievementEntry& entry) const;

 protected:
  void Build() override;

 private:
  std::vector<AchievementEntry> _catalogue;
  std::vector<AchievementRecord> _records;
};

}  // namespace platform
