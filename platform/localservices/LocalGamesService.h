#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/GamesServicesClient.h"
#include "platform/system/UserAccount.h"

namespace platform {

class AchievementsScreen;
class Context;
class LeaderboardScreen;
class SignInPrompt;

// The games service the game uses on the desktop, kept in GamesDatabase: one local player (by the
// account's login, shown by its shown name) who signs in through SignInPrompt the first time (later
// sign-ins are silent), the best score per leaderboard with its date, achievement progress, and its
// own leaderboard and achievements screens over the game. Only the catalogue's leaderboards and
// achievements are accepted. Answers come in a later frame; a database that cannot be used answers
// false. The sign-in prompt shows the game's sprite `mascot`.
class LocalGamesService final : public GamesServicesClient {
 public:
  using UnixClock = std::function<std::int64_t()>;

  // Answers and shows its screens in the current scene of `context`.
  LocalGamesService(Context& context, std::filesystem::path file, UserAccount player, GamesCatalogue catalogue,
                    UnixClock clock = {}, std::string mascot = {});
  ~LocalGamesService() override;

  bool IsSignedIn() const override;
  GamesConfiguration DefaultConfiguration() const override;
  void Initialize(const GamesConfiguration& configuration) override;
  void SetDebugLog(bool enabled) override;
  void Activate() override;
  void SignIn(Answer answer) override;
  void ReportScore(std::string_view leaderboardId, std::int64_t score, Answer answer) override;
  void ReportProgress(std::string_view achievementId, double percent, Answer answer) override;
  void LoadAchievements(RecordsAnswer answer) override;
  void ShowLeaderboard(std::string_view leaderboardId) override;
  void ShowAchievements() override;

  // The screens on show, if any.
  SignInPrompt* Prompt() const;
  LeaderboardScreen* Leaderboard() const;
  AchievementsScreen* Achievements() const;

 private:
  struct State;
  // Shared with the answers and screens in flight, which may outlive the client.
  std::shared_ptr<State> _state;
};

}  // namespace platform
