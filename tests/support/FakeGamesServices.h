#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/GamesServicesClient.h"

namespace platform {
class Context;
}

namespace gptest {

// A games-services client for tests. It writes down every call ("SignIn", "ReportScore
// <leaderboard> <score>", "ReportProgress <achievement> <percent>", "SetDebugLog true" ...)
// and answers as the test says: yes or no in the next frame, as a service would, or never.
class FakeGamesServices final : public platform::GamesServicesClient {
 public:
  enum class Reply { Accept, Refuse, Never };

  // Answers in the current scene of `context`.
  explicit FakeGamesServices(platform::Context& context) : _context(context) {}

  bool signedIn = false;
  // The replies to the coming sign-ins and reports (scores and progress alike), in order;
  // once a list is used up, every call of its kind is accepted.
  std::deque<Reply> signInReplies;
  std::deque<Reply> reportReplies;
  // What LoadAchievements answers, unless told never to.
  std::vector<platform::AchievementRecord> records;
  Reply loadReply = Reply::Accept;
  mutable std::vector<std::string> calls;

  // Answers the oldest call that was told never to answer, late.
  void AnswerLate(bool success);
  std::size_t Unanswered() const noexcept { return _unanswered.size(); }

  bool IsSignedIn() const override { return signedIn; }
  platform::GamesConfiguration DefaultConfiguration() const override;
  void Initialize(const platform::GamesConfiguration& configuration) override;
  void SetDebugLog(bool enabled) override;
  void Activate() override;
  void SignIn(Answer answer) override;
  void ReportScore(std::string_view leaderboardId, std::int64_t score, Answer answer) override;
  void ReportProgress(std::string_view achievementId, double percent, Answer answer) override;
  void LoadAchievements(RecordsAnswer answer) override;
  void ShowLeaderboard(std::string_view leaderboardId) override;
  void ShowAchievements() override;

 private:
  // Answers with the next of `replies`; an accepted call runs `onAccept` first.
  void Respond(std::deque<Reply>& replies, Answer answer, std::function<void()> onAccept = {});

  platform::Context& _context;
  std::deque<std::function<void(bool)>> _unanswered;
};

}  // namespace gptest
