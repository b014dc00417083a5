/*
 * Plays a games service whose answers the test decides. Calls are noted in a list in the order
 * they are made, and those with a callback are answered through ServiceAnswers::Later or, when
 * told never to answer, parked. Sign-ins, reports and loads share one queue of parked answers,
 * which AnswerLate releases oldest first.
 */
#include "tests/support/FakeGamesServices.h"

#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace gptest {

void FakeGamesServices::AnswerLate(bool success) {
  if (_unanswered.empty()) return;
  // Taken off the queue before it runs, so a callback that makes another parked call, or calls
  // AnswerLate again, finds the queue already moved on.
  const auto answer = std::move(_unanswered.front());
  _unanswered.pop_front();
  answer(success);
}

platform::GamesConfiguration FakeGamesServices::DefaultConfiguration() const {
  calls.push_back("DefaultConfiguration");
  return {};
}

void FakeGamesServices::Initialize(const platform::GamesConfiguration&) { calls.push_back("Initialize"); }

void FakeGamesServices::SetDebugLog(bool enabled) {
  calls.push_back(enabled ? "SetDebugLog true" : "SetDebugLog false");
}

void FakeGamesServices::Activate() { calls.push_back("Activate"); }

void FakeGamesServices::SignIn(Answer answer) {
  calls.push_back("SignIn");
  // The flag is set when an accepted answer arrives, not when the call is made, and just before
  // the callback, which thus already sees it.
  Respond(signInReplies, std::move(answer), [this] { signedIn = true; });
}

void FakeGamesServices::ReportScore(std::string_view leaderboardId, std::int64_t score, Answer answer) {
  calls.push_back("ReportScore " + std::string(leaderboardId) + " " + std::to_string(score));
  Respond(reportReplies, std::move(answer));
}

void FakeGamesServices::ReportProgress(std::string_view achievementId, double percent, Answer answer) {
  // The cast drops the fraction, so 33.9 is noted as 33.
  calls.push_back("ReportProgress " + std::string(achievementId) + " " + std::to_string(static_cast<int>(percent)));
  Respond(reportReplies, std::move(answer));
}

void FakeGamesServices::LoadAchievements(RecordsAnswer answer) {
  calls.push_back("LoadAchievements");
  if (loadReply == Reply::Never) {
    // A parked load ignores the flag and reads the records as they are when it is released; the
    // path below copies them at the time of the call.
    _unanswered.push_back([answer = std::move(answer), this](bool) { answer(records); });
    return;
  }
  platform::ServiceAnswers::Later(_context, [answer = std::move(answer), records = records] { answer(records); });
}

void FakeGamesServices::ShowLeaderboard(std::string_view leaderboardId) {
  calls.push_back("ShowLeaderboard " + std::string(leaderboardId));
}

void FakeGamesServices::ShowAchievements() { calls.push_back("ShowAchievements"); }

void FakeGamesServices::Respond(std::deque<Reply>& replies, Answer answer, std::function<void()> onAccept) {
  Reply reply = Reply::Accept;
  // The reply is taken when the call is made, so replies match calls in the order of the calls,
  // however late the answers come.
  if (!replies.empty()) {
    reply = replies.front();
    replies.pop_front();
  }
  if (reply == Reply::Never) {
    _unanswered.push_back([answer = std::move(answer), onAccept = std::move(onAccept)](bool accepted) {
      if (accepted && onAccept) onAccept();
      answer(accepted);
    });
    return;
  }
  platform::ServiceAnswers::Later(_context, [answer = std::move(answer), onAccept = std::move(onAccept), reply] {
    const bool accepted = reply == Reply::Accept;
    if (accepted && onAccept) onAccept();
    answer(accepted);
  });
}

}  // namespace gptest
