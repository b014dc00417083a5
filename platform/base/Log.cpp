/*
 * Sends each message to standard error and to the subscribed handlers. The public calls pair the
 * message with a stack trace and end in Deliver, on the calling thread. One mutex guards the
 * handlers, the id counter and the echo switch, all held in a single shared state.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Handler> handlers;
  int nextSubscription = 1;
  bool echo = true;
};

LogState& State() {
  // Built on first use, so logging also works while other files' static objects are still being
  // initialised.
  static LogState state;
  return state;
}

void Deliver(LogType type, std::string_view message, const LogTrace& trace) {
  LogState& state = State();
  std::map<int, Log::Handler> handlers;
  {
    const std::lock_guard lock(state.mutex);
    if (state.echo) {
      // A string_view need not end in a null character, so its length is passed along.
      std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
      if (type == LogType::Exception) std::fputs(trace.Text().c_str(), stderr);
    }
    // Works on a copy, so a handler unsubscribed during a delivery may still get that message;
    // what it uses must outlive such a call.
    handlers = state.handlers;
  }
  if (handlers.empty()) return;
  // Handlers run outside the lock, so one may log or unsubscribe.
  const std::string text(message);
  for (const auto& [id, handler] : handlers) {
    try {
      handler(text, trace, type);
    } catch (const std::exception& error) {
      // Written directly rather than logged, as logging would call the failing handler again. The
      // remaining handlers still run.
      std::fprintf(stderr, "[error] a log handler failed: %s\n", error.what());
    }
  }
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "info";
}

// Skipping one frame leaves this function out, so the trace starts at its caller.
void Log::Info(std::string_view message) { Write(LogType::Log, message, StackTrace::Capture(1)); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message, StackTrace::Capture(1)); }
void Log::Error(std::string_view message) { Write(LogType::Error, message, StackTrace::Capture(1)); }

void Log::Exception(const std::exception& error) {
  // The engine's own exceptions carry a trace, which is preferred; for others the best left is the
  // stack of the place that reports them.
  const auto* own = dynamic_cast<const platform::Exception*>(&error);
  Write(LogType::Exception, DescribeException(error), own ? own->Trace() : StackTrace::Capture(1));
}

void Log::Write(LogType type, std::string_view message, const StackTrace& stackTrace) {
  Deliver(type, message, LogTrace(stackTrace));
}

void Log::Write(LogType type, std::string_view message, const std::string& stackTrace) {
  Deliver(type, message, LogTrace(stackTrace));
}

int Log::Subscribe(Handler handler) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  // Ids start at 1 and count up, and the map is ordered by id, so handlers run in the order they
  // subscribed.
  const int id = state.nextSubscription++;
  state.handlers.emplace(id, std::move(handler));
  return id;
}

void Log::Unsubscribe(int subscription) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  // An unknown id, or one already removed, does nothing.
  state.handlers.erase(subscription);
}

void Log::SetEcho(bool echo) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.echo = echo;
}

}  // namespace platform
