/*
 * Turns a captured stack into text at most once, for all copies of a trace, which share one state.
 */
#include "platform/base/LogTrace.h"

#include <atomic>
#include <mutex>

namespace platform {

struct LogTrace::State {
  StackTrace trace;
  std::once_flag made;
  std::atomic<bool> hasText = false;
  std::string text;
};

LogTrace::LogTrace(const StackTrace& trace) : _state(std::make_shared<State>()) { _state->trace = trace; }

LogTrace::LogTrace(std::string text) : _state(std::make_shared<State>()) {
  // Using up the flag here makes a later Text() skip its own work and return this text.
  std::call_once(_state->made, [&] {
    _state->text = std::move(text);
    _state->hasText = true;
  });
}

const std::string& LogTrace::Text() const {
  std::call_once(_state->made, [this] {
    _state->text = _state->trace.Text();
    // The program counters are no longer needed once the text exists, so their memory is released.
    _state->trace = StackTrace();
    _state->hasText = true;
  });
  return _state->text;
}

bool LogTrace::HasText() const noexcept { return _state->hasText; }

}  // namespace platform
