/*
 * Turns requests down without contacting anything: sign-in and reports share Refuse, which posts a
 * false answer, while the two screen requests only log a warning.
 */
#include "platform/services/OfflineGamesServices.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/services/ServiceAnswers.h"

namespace platform {
namespace {

void Refuse(Context& context, GamesServicesClient::Answer answer) {
  // The callback is moved into the closure because it has to outlive this call, until a later
  // frame runs it.
  ServiceAnswers::Later(context, [answer = std::move(answer)] {
    if (answer) answer(false);
  });
}

}  // namespace

void OfflineGamesServices::SignIn(Answer answer) {
  Log::Warning("No games service is available; the sign-in is refused.");
  Refuse(_context, std::move(answer));
}

void OfflineGamesServices::ReportScore(std::string_view, std::int64_t, Answer answer) {
  Refuse(_context, std::move(answer));
}

void OfflineGamesServices::ReportProgress(std::string_view, double, Answer answer) {
  Refuse(_context, std::move(answer));
}

void OfflineGamesServices::LoadAchievements(RecordsAnswer answer) {
  ServiceAnswers::Later(_context, [answer = std::move(answer)] {
    // RecordsAnswer carries no success flag, so the empty list looks the same as a player without
    // any progress.
    if (answer) answer({});
  });
}

void OfflineGamesServices::ShowLeaderboard(std::string_view) {
  Log::Warning("No games service is available to show a leaderboard.");
}

void OfflineGamesServices::ShowAchievements() { Log::Warning("No games service is available to show achievements."); }

}  // namespace platform
