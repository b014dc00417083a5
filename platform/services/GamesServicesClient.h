#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One achievement the game offers: the service's identifier, the sprite that shows it and the
// localization key of its name.
struct AchievementEntry {
  std::string id;
  std::string spriteName;
  std::string nameKey;
};

// What the game tells a games-services client about itself: its leaderboards and its
// achievements, in the order the achievements screen shows them.
struct GamesCatalogue {
  std::vector<std::string> leaderboards;
  std::vector<AchievementEntry> achievements;
};

// How a client is set up before it is activated.
struct GamesConfiguration {
  GamesCatalogue catalogue;
};

// The local player's standing on one achievement, as the service keeps it.
struct AchievementRecord {
  std::string id;
  // 0 ... 100.
  double percentCompleted = 0;
  bool completed = false;
  // When it was completed, in Unix seconds; 0 while it is not.
  std::int64_t completedAt = 0;
};

// A client of an online game service: the local player's sign-in, leaderboards and
// achievements. Every answer arrives through its callback on the main thread in a later frame,
// as an online service's would; a client that cannot reach its service answers false.
class GamesServicesClient {
 public:
  using Answer = std::function<void(bool success)>;
  using RecordsAnswer = std::function<void(std::vector<AchievementRecord> records)>;

  virtual ~GamesServicesClient() = default;

  virtual bool IsSignedIn() const = 0;

  // The configuration the client was made with; Initialize takes it, then Activate makes the
  // client the engine's provider of game services. Both may run again on every sign-in.
  virtual GamesConfiguration DefaultConfiguration() const = 0;
  virtual void Initialize(const GamesConfiguration& configuration) = 0;
  // The client's own progress lines in the log. Never with identifiers.
  virtual void SetDebugLog(bool enabled) = 0;
  virtual void Activate() = 0;

  // Asks the local player to sign in; `answer` hears whether they are signed in now.
  virtual void SignIn(Answer answer) = 0;
  // Reports `score` to the leaderboard `leaderboardId`; the service keeps the player's best.
  virtual void ReportScore(std::string_view leaderboardId, std::int64_t score, Answer answer) = 0;
  // Reports the progress of an achievement, 0 ... 100 per cent; 100 unlocks it.
  virtual void ReportProgress(std::string_view achievementId, double percent, Answer answer) = 0;
  // The local player's records of every achievement they have made progress on.
  virtual void LoadAchievements(RecordsAnswer answer) = 0;

  // The service's own screens, over the game.
  virtual void ShowLeaderboard(std::string_view leaderboardId) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace platform
