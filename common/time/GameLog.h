#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace platform {
class Prefs;
}

namespace common {

// A small persistent log in the preferences entry "GameLog" (of the preferences given, the
// process's in its context), besides the engine's log.
class GameLog {
 public:
  // A stored log longer than this many characters is emptied before the next line.
  static constexpr std::size_t MaxLength = 1'048'576;

  // Writes `message` to the engine's log and appends "[local date and time] message\n" to the
  // stored log (the date and time in the current culture's general form).
  static void Write(platform::Prefs& prefs, std::string_view message);
  // Write of the exception's kind, message and stack trace.
  static void Write(platform::Prefs& prefs, const std::exception& exception);
  // The stored log; empty when there is none.
  static std::string Read(const platform::Prefs& prefs);

 private:
  static constexpr std::string_view LogKey = "GameLog";
};

}  // namespace common
