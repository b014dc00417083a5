#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/core/SceneSystem.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {
class Scene;
class WallClock;
}  // namespace platform

namespace common {

// The game's one gate to the online game service (the games client of the scene's context),
// one per scene. Every request signs the local player in first when they are signed out, then
// reports its entries one after another, each once the previous one was accepted, and ends with
// one call of its callback. One request runs at a time: another one made meanwhile is dropped
// with the progress line "busy..." and its callback never runs. A service that leaves a call
// unanswered for the time-out ends the request as failed; its late answer is ignored, and so is
// an answer that comes once the scene is gone.
//
//   auto scores = std::make_shared<common::GamesServices::Scores>();
//   (*scores)[leaderboardId] = bestScore;
//   platform::GamesServicesClient& games = GetContext().Get<platform::Services>().Games();
//   common::GamesServices::Of(GetScene()).PostScores(scores, [&games, leaderboardId](bool success, const auto&) {
//     if (success) games.ShowLeaderboard(leaderboardId);
//   });
//
// The collections belong to the caller and are consumed: an entry leaves them once the service
// has accepted it, so after a failure they hold the entries that were not reported.
class GamesServices final : public platform::SceneSystem {
 public:
  // Present on failure only, with the failure's text as its message.
  using Error = std::optional<platform::Exception>;
  using Callback = std::function<void(bool success, const Error& error)>;
  using Records = std::optional<std::vector<platform::AchievementRecord>>;
  using RecordsCallback = std::function<void(bool success, const Records& records, const Error& error)>;
  // Leaderboard identifier to score, reported in key order.
  using Scores = std::map<std::string, std::int64_t>;
  // Achievement identifiers, unlocked in list order.
  using Achievements = std::vector<std::string>;

  explicit GamesServices(platform::Scene& scene);
  ~GamesServices() override;
  GamesServices(const GamesServices&) = delete;
  GamesServices& operator=(const GamesServices&) = delete;

  // The gate of `scene`, made on first use.
  static GamesServices& Of(platform::Scene& scene);

  // Whether the progress lines ("GamesServices: busy...") go to the log.
  bool EnableLog = true;
  // A request is under way.
  bool Busy() const noexcept;

  // A missing callback is one that does nothing.
  void PostScores(std::shared_ptr<Scores> scores, Callback callback = {});
  void PostAchievements(std::shared_ptr<Achievements> achievements, Callback callback = {});
  // Calls back with the local player's achievement records, or on failure with none.
  void LoadAchievements(RecordsCallback callback);
  // Runs `action` once the player is signed in; the request ends when it returns.
  void AuthorizedAction(std::function<void()> action);

  // The real time the time-out is measured in; nullptr is the machine's clock. Each call of a
  // request may wait for the service's answer as long as the setting of
  // CommonSettingTable::GamesServicesTimeOut in the scene's context says, read on first use.
  void SetWallClock(platform::WallClock* clock) noexcept;

  // Ends the request under way as failed when its answer is overdue; so does every new request.
  void LateFrame(float) override;

 private:
  // The request under way and the steps of requests (see the .cpp); the service's answers hold
  // it weakly, so that an answer that comes once the scene is gone does nothing.
  struct Gate;

  const std::shared_ptr<Gate> _gate;
};

}  // namespace common
