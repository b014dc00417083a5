/*
 * Runs a games service for one local player on top of a database. Its state sits in one shared
 * State: the methods check the flags and the catalogue there, then use the database, then hand
 * their result to the caller's answer or open a screen. Activate has to come before the first
 * SignIn, and a sign-in has to succeed before reports are recorded, records are loaded or a screen
 * is shown. The two sign-in callbacks hold State weakly, so they still answer, with false, when
 * the client is gone by then.
 */
#include "platform/localservices/LocalGamesService.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/core/Scene.h"
#include "platform/localservices/AchievementsScreen.h"
#include "platform/localservices/GamesDatabase.h"
#include "platform/localservices/LeaderboardScreen.h"
#include "platform/localservices/SignInPrompt.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/time/DateTime.h"

namespace platform {
namespace {

// Whole seconds since the Unix epoch; the integer division drops the fraction, so 2.5 seconds
// after the epoch gives 2.
std::int64_t UnixNow() { return (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond; }

// Moves the answer into the queued call, so the caller need not keep it alive. An empty answer is
// allowed and skipped when its turn comes.
void AnswerLater(Context& context, GamesServicesClient::Answer answer, bool success) {
  ServiceAnswers::Later(context, [answer = std::move(answer), success] {
    if (answer) answer(success);
  });
}

}  // namespace

struct LocalGamesService::State {
  State(Context& owner, std::filesystem::path file, UserAccount account, GamesCatalogue games, UnixClock unixClock,
        std::string mascotSprite)
      : context(owner),
        database(std::move(file)),
        player(std::move(account)),
        catalogue(std::move(games)),
        clock(unixClock ? std::move(unixClock) : UnixNow),
        mascot(std::move(mascotSprite)) {}

  // Where the answers come and the screens show: its current scene.
  Context& context;
  GamesDatabase database;
  // The database keeps the player's entries by the login; the screens show the shown name.
  UserAccount player;
  GamesCatalogue catalogue;
  // Never empty after construction: an empty function is replaced by UnixNow, so the methods call
  // it without a check.
  UnixClock clock;
  std::string mascot;
  // Set by Activate and not cleared again; SignIn refuses without it.
  bool active = false;
  // False at the start of each run, even for a player the database remembers; SignIn has to be
  // called to set it.
  bool signedIn = false;
  bool debugLog = false;
  Ref<SignInPrompt> prompt;
  Ref<LeaderboardScreen> leaderboard;
  Ref<AchievementsScreen> achievements;

  // The client's own progress lines; never with an identifier.
  void Note(const std::string& line) const {
    if (debugLog) Log::Info("LocalGamesService: " + line);
  }
  // Compares ids exactly, so one that differs only in letter case is unknown and its report is
  // refused.
  bool KnowsLeaderboard(std::string_view id) const {
    return std::find(catalogue.leaderboards.begin(), catalogue.leaderboards.end(), id) != catalogue.leaderboards.end();
  }
  bool KnowsAchievement(std::string_view id) const {
    return std::any_of(catalogue.achievements.begin(), catalogue.achievements.end(),
                       [id](const AchievementEntry& entry) { return entry.id == id; });
  }
  // A screen that is closing (it goes at the end of the frame) no longer counts.
  bool ScreenOpen() const {
    // The three refs have different types; the casts to their common base let one loop check them.
    for (const ServiceScreen* screen :
         {static_cast<ServiceScreen*>(prompt.Get()), static_cast<ServiceScreen*>(leaderboard.Get()),
          static_cast<ServiceScreen*>(achievements.Get())}) {
      if (screen && !screen->Closing()) return true;
    }
    return false;
  }
};

LocalGamesService::LocalGamesService(Context& context, std::filesystem::path file, UserAccount player,
                                     GamesCatalogue catalogue, UnixClock clock, std::string mascot)
    : _state(std::make_shared<State>(context, std::move(file), std::move(player), std::move(catalogue),
                                     std::move(clock), std::move(mascot))) {}

LocalGamesService::~LocalGamesService() = default;

bool LocalGamesService::IsSignedIn() const { return _state->signedIn; }

// Gives the catalogue in use now, so after Initialize it is the configured one, not the
// constructor's.
GamesConfiguration LocalGamesService::DefaultConfiguration() const { return {_state->catalogue}; }

// Replaces the whole catalogue, and later reports and screens go by the new one. The sign-in and
// the stored entries stay as they are.
void LocalGamesService::Initialize(const GamesConfiguration& configuration) {
  _state->catalogue = configuration.catalogue;
}

void LocalGamesService::SetDebugLog(bool enabled) { _state->debugLog = enabled; }

void LocalGamesService::Activate() {
  _state->active = true;
  _state->Note("active.");
}

// Tries four cases in order: already signed in answers true, not activated answers false, a
// remembered player is signed in silently, and anyone else gets the prompt.
void LocalGamesService::SignIn(Answer answer) {
  State& state = *_state;
  if (state.signedIn) {
    AnswerLater(state.context, std::move(answer), true);
    return;
  }
  if (!state.active) {
    Log::Warning("The local games service was asked for a sign-in before it was activated.");
    AnswerLater(state.context, std::move(answer), false);
    return;
  }
  // A player who accepted once is signed in again without asking.
  if (state.database.HasSignedIn(state.player.login).value_or(false)) {
    state.Note("the local player is signed in again.");
    // The flag is set in the later call, just before the answer, so IsSignedIn stays false until
    // then. A caller must wait for the answer before reporting scores.
    ServiceAnswers::Later(state.context, [weak = std::weak_ptr<State>(_state), answer = std::move(answer)] {
      const auto alive = weak.lock();
      if (alive) alive->signedIn = true;
      if (answer) answer(alive != nullptr);
    });
    return;
  }
  // Also reached when the database could not be read, as that counts as not remembered. Without a
  // scene there is nowhere to ask, and a second SignIn while the prompt is open answers false
  // instead of stacking another prompt.
  Scene* scene = state.context.CurrentScene();
  if (!scene || state.ScreenOpen()) {
    AnswerLater(state.context, std::move(answer), false);
    return;
  }
  state.Note("asking the local player to sign in.");
  state.prompt = &ServiceScreen::Open<SignInPrompt>(
      *scene, "SignInPrompt", state.player.shownName, state.mascot,
      [weak = std::weak_ptr<State>(_state), answer = std::move(answer)](bool accepted) {
        const auto alive = weak.lock();
        if (alive && accepted) {
          alive->signedIn = true;
          // Stored under the login, the key that HasSignedIn looks up, so the next run skips the
          // prompt.
          alive->database.RememberSignIn(alive->player.login, alive->clock());
          alive->Note("the local player signed in.");
        }
        // Answers straight from the prompt's callback, without AnswerLater; a refusal and a
        // vanished client both give false.
        if (answer) answer(alive && accepted);
      });
}

// The checks stop at the first failure, so a score from a player not signed in, or for an id
// outside the catalogue, never reaches the database. The caller gets the same false for these as
// for a failed write.
void LocalGamesService::ReportScore(std::string_view leaderboardId, std::int64_t score, Answer answer) {
  State& state = *_state;
  const bool recorded = state.signedIn && state.KnowsLeaderboard(leaderboardId) &&
                        state.database.RecordScore(leaderboardId, state.player.login, score, state.clock());
  state.Note(recorded ? "a score was recorded." : "a score was refused.");
  AnswerLater(state.context, std::move(answer), recorded);
}

// Passes the same gate as ReportScore, with the achievements' list; the percentage goes to the
// database as given.
void LocalGamesService::ReportProgress(std::string_view achievementId, double percent, Answer answer) {
  State& state = *_state;
  const bool recorded = state.signedIn && state.KnowsAchievement(achievementId) &&
                        state.database.RecordProgress(achievementId, state.player.login, percent, state.clock());
  state.Note(recorded ? "an achievement's progress was recorded." : "an achievement's progress was refused.");
  AnswerLater(state.context, std::move(answer), recorded);
}

// Not being signed in and a failed read both give an empty list, which the caller cannot tell from
// a player without records. The closure is mutable so that it can move the records out to the
// answer.
void LocalGamesService::LoadAchievements(RecordsAnswer answer) {
  State& state = *_state;
  std::vector<AchievementRecord> records;
  if (state.signedIn) records = state.database.Achievements(state.player.login).value_or(records);
  ServiceAnswers::Later(state.context, [answer = std::move(answer), records = std::move(records)]() mutable {
    if (answer) answer(std::move(records));
  });
}

// Has no answer to give, so a refusal is only logged. The sign-in and catalogue checks come before
// the database is read.
void LocalGamesService::ShowLeaderboard(std::string_view leaderboardId) {
  State& state = *_state;
  Scene* scene = state.context.CurrentScene();
  if (!state.signedIn || !scene || state.ScreenOpen() || !state.KnowsLeaderboard(leaderboardId)) {
    Log::Warning("The local games service cannot show that leaderboard now.");
    return;
  }
  // A failed read opens nothing, while an empty list still opens the screen. The screen keeps its
  // own copy of the rows, so scores recorded while it is open do not appear in it.
  const auto rows = state.database.TopScores(leaderboardId, LeaderboardScreen::Rows);
  if (!rows) return;
  state.leaderboard = &ServiceScreen::Open<LeaderboardScreen>(*scene, "Leaderboard", *rows, state.player);
}

void LocalGamesService::ShowAchievements() {
  State& state = *_state;
  Scene* scene = state.context.CurrentScene();
  if (!state.signedIn || !scene || state.ScreenOpen()) {
    Log::Warning("The local games service cannot show the achievements now.");
    return;
  }
  const auto records = state.database.Achievements(state.player.login);
  if (!records) return;
  // The screen gets the catalogue's full list beside the player's records, as the records alone
  // cover just what the database returned.
  state.achievements =
      &ServiceScreen::Open<AchievementsScreen>(*scene, "Achievements", state.catalogue.achievements, *records);
}

// These getters do not look at Closing(), unlike ScreenOpen, so a caller may get a screen that is
// on its way out.
SignInPrompt* LocalGamesService::Prompt() const { return _state->prompt.Get(); }
LeaderboardScreen* LocalGamesService::Leaderboard() const { return _state->leaderboard.Get(); }
AchievementsScreen* LocalGamesService::Achievements() const { return _state->achievements.Get(); }

}  // namespace platform
