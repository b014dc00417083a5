#include "common/services/GamesServices.h"

#include <algorithm>
#include <utility>

#include "common/runtime/CommonSettingTable.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/text/CompositeFormat.h"
#include "platform/time/SteadyWallClock.h"

namespace common {
namespace {

using platform::TimeSpan;
using Callback = GamesServices::Callback;

// The request under way, while there is one.
struct Request {
  std::uint64_t number = 0;
  Callback callback;
  // The service call whose answer the request waits for, and until when.
  std::string awaited;
  std::optional<TimeSpan> deadline;
};

std::optional<Request> current;
std::uint64_t requestsMade = 0;
platform::WallClock* wallClock = nullptr;
std::optional<TimeSpan> timeOut;

platform::WallClock& Clock() { return wallClock ? *wallClock : platform::SteadyWallClock::Shared(); }

void Nothing(bool, const GamesServices::Error&) {}

template <class... Args>
void WriteLog(std::string_view message, const Args&... args) {
  if (!GamesServices::EnableLog) return;
  const platform::Culture& culture = platform::Culture::Invariant();
  platform::Log::Info(
      platform::Format(culture, "{0}: {1}", "GamesServices", platform::Format(culture, message, args...)));
}

bool IsCurrent(std::uint64_t number) { return current && current->number == number; }

void Complete(const Callback& callback) {
  current.reset();
  callback(true, std::nullopt);
}

// `error` is written as it stands: it may hold braces.
void Break(const std::string& error, const Callback& callback) {
  WriteLog("{0}", error);
  current.reset();
  callback(false, platform::Exception(error));
}

// Checks every frame of the scene that made the request whether its answer is overdue.
class TimeOutWatch final : public platform::SceneSystem {
 public:
  explicit TimeOutWatch(platform::Scene&) {}
  void LateFrame(float) override { GamesServices::CheckTimeOut(); }
};

// Marks the request as waiting for `call` and gives the answer that `then` handles, which is
// ignored once the request has ended (a time-out came first).
template <class... Values, class Then>
std::function<void(Values...)> Await(std::string call, Then then) {
  current->awaited = std::move(call);
  current->deadline = Clock().Now() + GamesServices::TimeOut();
  return [number = current->number, then = std::move(then)](Values... values) {
    if (!IsCurrent(number)) {
      WriteLog("a late answer was ignored");
      return;
    }
    current->deadline.reset();
    then(std::move(values)...);
  };
}

// Runs the request's action; an error it throws breaks the request, unless the action ended
// the request before it threw.
void Run(const std::function<void()>& action, const Callback& callback) {
  const std::uint64_t number = current->number;
  try {
    action();
  } catch (const std::exception& error) {
    if (IsCurrent(number)) Break(error.what(), callback);
  }
}

// The core of every request: drops it while another one is under way, signs the player in
// when needed, then runs `action`, which ends the request itself.
void Authorized(std::function<void()> action, Callback callback) {
  GamesServices::CheckTimeOut();
  if (current) {
    WriteLog("busy...");
    return;
  }
  if (!callback) callback = Nothing;
  current = Request{++requestsMade, callback, {}, {}};
  if (platform::Scene* scene = platform::Scene::Current()) scene->System<TimeOutWatch>();

  platform::GamesServicesClient& client = platform::Services::Games();
  if (client.IsSignedIn()) {
    Run(action, callback);
    return;
  }
  WriteLog("authentication...");
  // The set-up runs on every request that finds the player signed out.
  Run(
      [&client, action = std::move(action), callback] {
        client.Initialize(client.DefaultConfiguration());
        client.SetDebugLog(true);
        client.Activate();
        client.SignIn(Await<bool>("Local user sign-in", [action, callback](bool signedIn) {
          if (signedIn) {
            Run(action, callback);
          } else {
            Break("Local user sign-in failed", callback);
          }
        }));
      },
      callback);
}

void ReportScores(std::shared_ptr<GamesServices::Scores> scores, Callback callback) {
  if (scores->empty()) {
    Complete(callback);
    return;
  }
  const auto& [leaderboard, score] = *scores->begin();
  platform::Services::Games().ReportScore(
      leaderboard, score, Await<bool>("Score report", [scores, callback, leaderboard = leaderboard](bool accepted) {
        if (!accepted) {
          Break("Score report failed", callback);
          return;
        }
        scores->erase(leaderboard);
        ReportScores(scores, callback);
      }));
}

void UnlockAchievements(std::shared_ptr<GamesServices::Achievements> achievements, Callback callback) {
  if (achievements->empty()) {
    Complete(callback);
    return;
  }
  const std::string achievement = achievements->front();
  platform::Services::Games().ReportProgress(
      achievement, 100.0,
      Await<bool>("Achievement progress report", [achievements, callback, achievement](bool accepted) {
        if (!accepted) {
          Break("Achievement progress report failed", callback);
          return;
        }
        const auto first = std::find(achievements->begin(), achievements->end(), achievement);
        if (first != achievements->end()) achievements->erase(first);
        UnlockAchievements(achievements, callback);
      }));
}

}  // namespace

bool GamesServices::Busy() noexcept { return current.has_value(); }

void GamesServices::PostScores(std::shared_ptr<Scores> scores, Callback callback) {
  if (!scores) scores = std::make_shared<Scores>();
  if (!callback) callback = Nothing;
  Authorized([scores, callback] { ReportScores(scores, callback); }, callback);
}

void GamesServices::PostAchievements(std::shared_ptr<Achievements> achievements, Callback callback) {
  if (!achievements) achievements = std::make_shared<Achievements>();
  if (!callback) callback = Nothing;
  Authorized([achievements, callback] { UnlockAchievements(achievements, callback); }, callback);
}

void GamesServices::LoadAchievements(RecordsCallback callback) {
  if (!callback) callback = [](bool, const Records&, const Error&) {};
  Authorized(
      [callback] {
        platform::Services::Games().LoadAchievements(Await<std::vector<platform::AchievementRecord>>(
            "Achievements load", [callback](std::vector<platform::AchievementRecord> records) {
              Complete([callback, &records](bool, const Error&) { callback(true, std::move(records), std::nullopt); });
            }));
      },
      [callback](bool success, const Error& error) { callback(success, std::nullopt, error); });
}

void GamesServices::AuthorizedAction(std::function<void()> action) {
  Authorized(
      [action = std::move(action)] {
        const std::uint64_t number = current->number;
        action();
        if (IsCurrent(number)) current.reset();
      },
      {});
}

TimeSpan GamesServices::TimeOut() {
  if (!timeOut) {
    timeOut = std::chrono::seconds(platform::Settings::Current().WholeNumber(CommonSettingTable::GamesServicesTimeOut));
  }
  return *timeOut;
}

void GamesServices::SetWallClock(platform::WallClock* clock) noexcept { wallClock = clock; }

void GamesServices::CheckTimeOut() {
  if (!current || !current->deadline || Clock().Now() < *current->deadline) return;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(TimeOut()).count();
  Break(platform::Format(platform::Culture::Invariant(), "{0} got no answer in {1} s and failed", current->awaited,
                         seconds),
        Callback(current->callback));
}

}  // namespace common
