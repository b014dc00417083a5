/*
 * Runs requests to the games service one at a time: sign-in when needed, then the request's
 * action, then its callback with success or an error. The service answers through functions made
 * by Await, which tie each answer to the number of its request and start a deadline. LateFrame
 * fails a request whose deadline has passed, and its answer is ignored if it still comes. The
 * state sits in Gate, which answers reach through a weak pointer.
 */
#include "common/services/GamesServices.h"

#include <algorithm>
#include <utility>

#include "common/runtime/CommonSettingTable.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/text/CompositeFormat.h"
#include "platform/time/SteadyWallClock.h"
#include "platform/time/TimeSpan.h"

namespace common {
namespace {

using platform::TimeSpan;
using Callback = GamesServices::Callback;

// Stands in for an empty callback, as calling an empty std::function throws.
void Nothing(bool, const GamesServices::Error&) {}

}  // namespace

struct GamesServices::Gate : std::enable_shared_from_this<Gate> {
  // The request under way, while there is one.
  struct Request {
    // Tells an old answer from a current one: if request 1 times out and request 2 starts, a late
    // answer still carries 1 and is dropped.
    std::uint64_t number = 0;
    Callback callback;
    // The service call whose answer the request waits for, and until when.
    std::string awaited;
    // Empty while no service call is awaited; the request cannot time out then.
    std::optional<TimeSpan> deadline;
  };

  Gate(GamesServices& gate, platform::Scene& gateScene) : owner(gate), scene(gateScene) {}

  GamesServices& owner;
  platform::Scene& scene;
  std::optional<Request> current;
  std::uint64_t requestsMade = 0;
  // Not owned; nullptr means the shared steady clock.
  platform::WallClock* wallClock = nullptr;
  std::optional<TimeSpan> timeOut;

  platform::GamesServicesClient& Client() const { return scene.GetContext().Get<platform::Services>().Games(); }
  platform::WallClock& Clock() const { return wallClock ? *wallClock : platform::SteadyWallClock::Shared(); }

  template <class... Args>
  void WriteLog(std::string_view message, const Args&... args) const {
    if (!owner.EnableLog) return;
    const platform::Culture& culture = platform::Culture::Invariant();
    platform::Log::Info(
        platform::Format(culture, "{0}: {1}", "GamesServices", platform::Format(culture, message, args...)));
  }

  bool IsCurrent(std::uint64_t number) const { return current && current->number == number; }

  // The request is cleared before the callback runs, so that the callback can start the next one;
  // the other way round, Authorized would drop it as busy. The callback must not be the one stored
  // in current, which the reset destroys. Both hold for Break too.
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

  // The setting is read on first use and kept, so a later change to it has no effect on this gate.
  TimeSpan TimeOut() {
    if (!timeOut) {
      timeOut = std::chrono::seconds(
          scene.GetContext().Get<platform::Settings>().WholeNumber(CommonSettingTable::GamesServicesTimeOut));
    }
    return *timeOut;
  }

  void CheckTimeOut() {
    // Reaching the deadline counts as passing it: with 30 s from second 100, the request fails at
    // 130.
    if (!current || !current->deadline || Clock().Now() < *current->deadline) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(TimeOut()).count();
    // The callback is copied because Break destroys the request that holds it before calling it.
    Break(platform::Format(platform::Culture::Invariant(), "{0} got no answer in {1} s and failed", current->awaited,
                           seconds),
          Callback(current->callback));
  }

  // Marks the request as waiting for `call` and gives the answer that `then` handles, which is
  // ignored once the request has ended (a time-out came first) or the gate has gone.
  template <class... Values, class Then>
  std::function<void(Values...)> Await(std::string call, Then then) {
    // Needs a request under way. Each service call gets the full time anew, so with a time-out of
    // 30 s three scores may take up to 30 s each.
    current->awaited = std::move(call);
    current->deadline = Clock().Now() + TimeOut();
    return [weak = weak_from_this(), number = current->number, then = std::move(then)](Values... values) {
      const std::shared_ptr<Gate> self = weak.lock();
      if (!self) return;
      if (!self->IsCurrent(number)) {
        self->WriteLog("a late answer was ignored");
        return;
      }
      // Cleared before the handler runs, because the handler may end the request or set a new
      // deadline with another Await.
      self->current->deadline.reset();
      then(*self, std::move(values)...);
    };
  }

  // Runs the request's action; an error it throws breaks the request, unless the action ended
  // the request before it threw.
  void Run(const std::function<void()>& action, const Callback& callback) {
    // Noted beforehand, since the action may end the request and the callback it triggers may
    // start another, which a later error must not break.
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
    // Fails an overdue request at once, so that it does not block this one until the next
    // LateFrame. Its callback may start a request of its own, so current is tested only
    // afterwards.
    CheckTimeOut();
    if (current) {
      WriteLog("busy...");
      // The dropped request's callback is not called; Busy tells a caller beforehand.
      return;
    }
    if (!callback) callback = Nothing;
    current = Request{++requestsMade, callback, {}, {}};

    platform::GamesServicesClient& client = Client();
    if (client.IsSignedIn()) {
      Run(action, callback);
      return;
    }
    WriteLog("authentication...");
    // The set-up runs on every request that finds the player signed out.
    Run(
        [this, &client, action = std::move(action), callback] {
          client.Initialize(client.DefaultConfiguration());
          client.SetDebugLog(true);
          client.Activate();
          client.SignIn(Await<bool>("Local user sign-in", [action, callback](Gate& gate, bool signedIn) {
            if (signedIn) {
              // Run is needed again here: the answer may come after the outer Run has returned,
              // when its catch no longer covers the action.
              gate.Run(action, callback);
            } else {
              gate.Break("Local user sign-in failed", callback);
            }
          }));
        },
        callback);
  }

  // Sends one score per call and goes on from the accepted answer until none is left. The
  // collection is shared with the caller and shrinks as it goes: if the second of three is
  // refused, the first is gone, two remain and the callback gets false.
  void ReportScores(std::shared_ptr<Scores> scores, Callback callback) {
    if (scores->empty()) {
      Complete(callback);
      return;
    }
    const auto& [leaderboard, score] = *scores->begin();
    // The answer holds its own copy of the key, because the entry may be gone by the time it
    // comes.
    Client().ReportScore(
        leaderboard, score,
        Await<bool>("Score report", [scores, callback, leaderboard = leaderboard](Gate& gate, bool accepted) {
          if (!accepted) {
            gate.Break("Score report failed", callback);
            return;
          }
          scores->erase(leaderboard);
          gate.ReportScores(scores, callback);
        }));
  }

  void UnlockAchievements(std::shared_ptr<Achievements> achievements, Callback callback) {
    if (achievements->empty()) {
      Complete(callback);
      return;
    }
    const std::string achievement = achievements->front();
    Client().ReportProgress(
        achievement, 100.0,
        Await<bool>("Achievement progress report", [achievements, callback, achievement](Gate& gate, bool accepted) {
          if (!accepted) {
            gate.Break("Achievement progress report failed", callback);
            return;
          }
          // Searched for again, as the caller may have changed the shared list meanwhile. One
          // match is removed, so an achievement listed twice is reported twice.
          const auto first = std::find(achievements->begin(), achievements->end(), achievement);
          if (first != achievements->end()) achievements->erase(first);
          gate.UnlockAchievements(achievements, callback);
        }));
  }
};

GamesServices::GamesServices(platform::Scene& scene) : _gate(std::make_shared<Gate>(*this, scene)) {}

GamesServices::~GamesServices() = default;

GamesServices& GamesServices::Of(platform::Scene& scene) { return scene.System<GamesServices>(); }

bool GamesServices::Busy() const noexcept { return _gate->current.has_value(); }

void GamesServices::PostScores(std::shared_ptr<Scores> scores, Callback callback) {
  // A null collection counts as an empty one: the player is still signed in and the request then
  // succeeds.
  if (!scores) scores = std::make_shared<Scores>();
  if (!callback) callback = Nothing;
  Gate& gate = *_gate;
  gate.Authorized([&gate, scores, callback] { gate.ReportScores(scores, callback); }, callback);
}

void GamesServices::PostAchievements(std::shared_ptr<Achievements> achievements, Callback callback) {
  if (!achievements) achievements = std::make_shared<Achievements>();
  if (!callback) callback = Nothing;
  Gate& gate = *_gate;
  gate.Authorized([&gate, achievements, callback] { gate.UnlockAchievements(achievements, callback); }, callback);
}

void GamesServices::LoadAchievements(RecordsCallback callback) {
  if (!callback) callback = [](bool, const Records&, const Error&) {};
  Gate& gate = *_gate;
  gate.Authorized(
      [&gate, callback] {
        gate.Client().LoadAchievements(gate.Await<std::vector<platform::AchievementRecord>>(
            "Achievements load", [callback](Gate& self, std::vector<platform::AchievementRecord> records) {
              // Complete calls the wrapper before it returns, so capturing the local records by
              // reference is enough. Failures take the other way, through the callback given to
              // Authorized, and carry no records.
              self.Complete(
                  [callback, &records](bool, const Error&) { callback(true, std::move(records), std::nullopt); });
            }));
      },
      [callback](bool success, const Error& error) { callback(success, std::nullopt, error); });
}

void GamesServices::AuthorizedAction(std::function<void()> action) {
  Gate& gate = *_gate;
  gate.Authorized(
      [&gate, action = std::move(action)] {
        // This request ends as soon as the action returns, without telling the caller. An action
        // that throws skips the reset and is ended by Run, which logs the error if EnableLog is
        // set.
        const std::uint64_t number = gate.current->number;
        action();
        if (gate.IsCurrent(number)) gate.current.reset();
      },
      {});
}

void GamesServices::SetWallClock(platform::WallClock* clock) noexcept { _gate->wallClock = clock; }

// The deadline is kept on the wall clock, so the frame's time is not used.
void GamesServices::LateFrame(float) { _gate->CheckTimeOut(); }

}  // namespace common
