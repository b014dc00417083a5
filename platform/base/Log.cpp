/*
 * Sends every message, and every count of repeats, through one delivery path over a single shared
 * state. The repeats filter decides under the lock which lines come out, and these are echoed to
 * standard error there. They are then handed to a copy of the subscriber map once the lock is
 * released. Flushing takes the same path without offering a message.
 */
#include "platform/base/Log.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/LogRepeats.h"

namespace platform {
namespace {

// The other fields are read and written only while `mutex` is held. The map is ordered by id, so
// handlers run in the order they subscribed.
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Handler> handlers;
  int nextSubscription = 1;
  bool echo = true;
  LogRepeats repeats;
};

LogState& State() {
  // Built on first use, so logging also works while other files' statics are being initialised.
  static LogState state;
  return state;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Line {
  LogType type;
  std::string text;
  // A count of repeats carries no stack of its own.
  bool isMessage;
};

using Pass = std::function<void(LogRepeats& repeats, const LogRepeats::Write& write)>;

// Writes the lines that `pass` lets through the repeats to standard error (in order, under
// the lock) and then to every handler.
void Deliver(const LogTrace& trace, const Pass& pass) {
  LogState& state = State();
  std::map<int, Log::Handler> handlers;
  std::vector<Line> lines;
  {
    const std::lock_guard lock(state.mutex);
    // May run more than once for a single message: a count whose window has passed comes out
    // before the new message itself.
    pass(state.repeats, [&](LogType type, std::string_view text, bool isMessage) {
      if (state.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
        // `trace` belongs to the message being offered, so a count written in the same pass must
        // not print it.
        if (isMessage && type == LogType::Exception) std::fputs(trace.Text().c_str(), stderr);
      }
      // The text is copied because the view may point to a temporary string that is gone before
      // the handlers run.
      lines.push_back({type, std::string(text), isMessage});
    });
    // A message that the repeats only count passes nothing on.
    if (!lines.empty()) handlers = state.handlers;
  }
  // The handlers are a copy, so one unsubscribed from another thread during a delivery may still
  // be called by it.
  if (handlers.empty()) return;
  // Handlers run outside the lock, so one may log or unsubscribe.
  const LogTrace noTrace{std::string()};
  for (const Line& line : lines) {
    for (const auto& [id, handler] : handlers) {
      try {
        handler(line.text, line.isMessage ? trace : noTrace, line.type);
      } catch (const std::exception& error) {
        // Goes straight to standard error, as logging it would call the failing handler again. The
        // remaining handlers still run.
        std::fprintf(stderr, "[error] a log handler failed: %s\n", error.what());
      }
    }
  }
}

void Offer(LogType type, std::string_view message, const LogTrace& trace) {
  Deliver(trace, [&](LogRepeats& repeats, const LogRepeats::Write& write) {
    // The clock is read inside the pass, under the lock, so times reach the repeats in order even
    // when several threads log.
    repeats.Offer(type, message, SteadySeconds(), write);
  });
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

void Log::Info(std::string_view message) { Write(LogType::Log, message, StackTrace::Capture(1)); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message, StackTrace::Capture(1)); }
void Log::Error(std::string_view message) { Write(LogType::Error, message, StackTrace::Capture(1)); }

void Log::Exception(const std::exception& error) {
  // The qualified name is needed because plain `Exception` here means this method. The engine's
  // own kinds bring the stack of their throw; others get the stack of this call.
  const auto* own = dynamic_cast<const platform::Exception*>(&error);
  Write(LogType::Exception, DescribeException(error), own ? own->Trace() : StackTrace::Capture(1));
}

void Log::Write(LogType type, std::string_view message, const StackTrace& stackTrace) {
  Offer(type, message, LogTrace(stackTrace));
}

void Log::Write(LogType type, std::string_view message, const std::string& stackTrace) {
  Offer(type, message, LogTrace(stackTrace));
}

void Log::FlushRepeats() {
  Deliver(LogTrace(std::string()), [](LogRepeats& repeats, const LogRepeats::Write& write) { repeats.Flush(write); });
}

int Log::Subscribe(Handler handler) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  // Ids count up and are not reused, so a stale id cannot remove a later subscriber.
  const int id = state.nextSubscription++;
  state.handlers.emplace(id, std::move(handler));
  return id;
}

void Log::Unsubscribe(int subscription) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.handlers.erase(subscription);
}

void Log::SetEcho(bool echo) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.echo = echo;
}

}  // namespace platform
