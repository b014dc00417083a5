#pragma once

#include <vector>

#include "platform/localservices/GamesDatabase.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/system/UserAccount.h"

namespace platform {

// A leaderboard of the local games service: its best scores (the top ten) with their dates as
// the screen's language writes them, the local player's row marked and under the account's
// shown name, and a close button; the back key closes it too.
class LeaderboardScreen final : public ServiceScreen {
 public:
  static constexpr int Rows = 10;

  LeaderboardScreen(std::vector<GamesDatabase::ScoreRow> rows, UserAccount localPlayer);

 protected:
  void Build() override;

 private:
  std::vector<GamesDatabase::ScoreRow> _rows;
  UserAccount _localPlayer;
};

}  // namespace platform
