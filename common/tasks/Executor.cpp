/*
 * Polls conditions against one deadline, counted from the clock reading taken at construction. A
 * wait that overruns it clears a flag that is not set again, so later waits in a chain return
 * untested and a closing EnsureSatisfied throws.
 */
#include "common/tasks/Executor.h"

#include <utility>

#include "platform/base/Exceptions.h"

namespace common {

Executor::Executor(platform::TimeSpan timeout, platform::TimeSpan pollingInterval, platform::WallClock& clock)
    : _timeout(timeout), _pollingInterval(pollingInterval), _clock(clock), _started(clock.Now()) {}

Executor Executor::WithTimeout(platform::TimeSpan timeout, platform::TimeSpan pollingInterval,
                               platform::WallClock& clock) {
  return Executor(timeout, pollingInterval, clock);
}

Executor& Executor::WaitFor(const Condition& condition) {
  if (!_isSatisfied) return *this;
  while (!condition()) {
    // The last sleep shrinks to the budget left: with 2.5 s and a 1 s interval, an instant
    // condition is tested at 0, 1, 2 and 2.5 s.
    const platform::TimeSpan sleep = Min(_timeout - Elapsed(), _pollingInterval);
    // Strictly below zero, so a remainder of exactly zero still leads to another test.
    if (sleep < platform::TimeSpan::zero()) {
      _isSatisfied = false;
      break;
    }
    _clock.Sleep(sleep);
  }
  return *this;
}

void Executor::EnsureSatisfied() const {
  if (!_isSatisfied) throw platform::TimeoutException();
}

void Executor::EnsureSatisfied(const std::string& message) const {
  if (!_isSatisfied) throw platform::TimeoutException(message);
}

bool Executor::SpinWait(const Condition& condition, platform::TimeSpan timeout, platform::TimeSpan pollingInterval,
                        platform::WallClock& clock) {
  return WithTimeout(timeout, pollingInterval, clock).WaitFor(condition).IsSatisfied();
}

bool Executor::Try(const Action& action) {
  std::exception_ptr ignored;
  return Try(action, ignored);
}

bool Executor::Try(const Action& action, std::exception_ptr& exception) {
  try {
    action();
  } catch (...) {
    exception = std::current_exception();
    return false;
  }
  exception = nullptr;
  return true;
}

// The closure owns the action; what a failed attempt throws is dropped.
Executor::Condition Executor::MakeTry(Action action) {
  return [action = std::move(action)] { return Try(action); };
}

}  // namespace common
