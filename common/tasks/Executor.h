#pragma once

#include <chrono>
#include <concepts>
#include <exception>
#include <functional>
#include <string>

#include "platform/time/SteadyWallClock.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/WallClock.h"

namespace common {

// Waits on the calling thread, by polling and sleeping, until conditions hold or a time budget
// runs out, and turns failing actions into booleans. The budget runs from construction and is
// shared by every wait of one executor. Blocks: never use it on the main thread during play.
class Executor {
 public:
  using Condition = std::function<bool()>;
  using Action = std::function<void()>;

  static constexpr platform::TimeSpan DefaultPollingInterval = std::chrono::seconds(1);

  // `pollingInterval` is the longest single sleep between two tests of a condition; `clock`
  // measures the budget and sleeps, and must outlive the executor.
  explicit Executor(platform::TimeSpan timeout, platform::TimeSpan pollingInterval = DefaultPollingInterval,
                    platform::WallClock& clock = platform::SteadyWallClock::Shared());

  static Executor WithTimeout(platform::TimeSpan timeout, platform::TimeSpan pollingInterval = DefaultPollingInterval,
                              platform::WallClock& clock = platform::SteadyWallClock::Shared());

  // Tests `condition` until it is true or the budget is spent; does nothing once an earlier
  // wait has run out of time. Exceptions of `condition` pass through.
  Executor& WaitFor(const Condition& condition);

  // False once any wait of this executor has run out of time.
  bool IsSatisfied() const noexcept { return _isSatisfied; }
  // Throws TimeoutException, with its default message or with `message`, unless satisfied.
  void EnsureSatisfied() const;
  void EnsureSatisfied(const std::string& message) const;

  // WithTimeout(timeout, pollingInterval, clock).WaitFor(condition).IsSatisfied().
  static bool SpinWait(const Condition& condition, platform::TimeSpan timeout,
                       platform::TimeSpan pollingInterval = DefaultPollingInterval,
                       platform::WallClock& clock = platform::SteadyWallClock::Shared());

  // Runs `action`: true if it returned, false if it threw anything. The second form hands out
  // what it threw, or null on success.
  static bool Try(const Action& action);
  static bool Try(const Action& action, std::exception_ptr& exception);
  // A condition that runs Try(action) each time it is tested: retries until `action` stops throwing.
  static Condition MakeTry(Action action);

  // `left` if it compares below `right`, else `right` (ties give `right`).
  template <class T>
  requires requires(const T& a, const T& b) {
    { a < b } -> std::convertible_to<bool>;
  }
  static T Min(T left, T right) { return left < right ? left : right; }

 private:
  platform::TimeSpan Elapsed() const { return _clock.Now() - _started; }

  const platform::TimeSpan _timeout;
  const platform::TimeSpan _pollingInterval;
  platform::WallClock& _clock;
  const platform::TimeSpan _started;
  bool _isSatisfied = true;
};

}  // namespace common
