#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/LogTrace.h"
#include "platform/base/StackTrace.h"

namespace platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine's log. Every message goes to standard error (unless echo is off) and to every
// subscriber of the message event, on the thread that wrote it. Each message carries the stack
// of the place that wrote it; it is turned into text only when a subscriber reads it, or for
// standard error when the message reports an exception. A message that comes again and again
// (the same type and text, whatever its stack) is written once and then counted, in a line
// "<message> (repeated N times)" every ten seconds while it goes on (see LogRepeats).
class Log {
 public:
  using Handler = std::function<void(const std::string& message, const LogTrace& stackTrace, LogType type)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // An exception caught by the engine's guard or by a caller that reports and goes on.
  static void Exception(const std::exception& error);
  static void Write(LogType type, std::string_view message, const StackTrace& stackTrace);
  // A message whose stack is already text.
  static void Write(LogType type, std::string_view message, const std::string& stackTrace);

  // Writes the counts of repeated messages not written yet, and forgets the messages: the
  // next of each is written as it is.
  static void FlushRepeats();

  // Returns a subscription id for Unsubscribe.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int subscription);

  // Standard error output on or off (tests that provoke failures turn it off).
  static void SetEcho(bool echo);
};

}  // namespace platform
