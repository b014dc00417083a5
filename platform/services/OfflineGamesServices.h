#pragma once

#include "platform/services/GamesServicesClient.h"

namespace platform {

class Context;

// A games-services client without a service: never signed in; it refuses every sign-in and
// report in a later frame and has no screens to show.
class OfflineGamesServices final : public GamesServicesClient {
 public:
  // Answers in the current scene of `context`.
  explicit OfflineGamesServices(Context& context) : _context(context) {}

  bool IsSignedIn() const override { return false; }
  GamesConfiguration DefaultConfiguration() const override { return {}; }
  void Initialize(const GamesConfiguration&) override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  void SignIn(Answer answer) override;
  void ReportScore(std::string_view, std::int64_t, Answer answer) override;
  void ReportProgress(std::string_view, double, Answer answer) override;
  void LoadAchievements(RecordsAnswer answer) override;
  void ShowLeaderboard(std::string_view) override;
  void ShowAchievements() override;

 private:
  Context& _context;
};

}  // namespace platform
