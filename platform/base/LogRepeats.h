#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogType;

// Keeps a message that comes again and again from flooding the log: the first one passes,
// and the same text of the same type is then only counted, for a window of `Window` seconds.
// When the window has passed (seen at the next message of any kind) a count above 0 is
// written as one line, "<message> (repeated N times)", and the next window starts; a message
// that did not come again in its window is forgotten, and passes again when it does.
//
//   LogRepeats repeats;
//   repeats.Offer(LogType::Error, "No table", 0, write);    // written
//   repeats.Offer(LogType::Error, "No table", 1, write);    // counted
//   repeats.Offer(LogType::Error, "No table", 11, write);   // "No table (repeated 1 time)", counted
class LogRepeats {
 public:
  static constexpr double Window = 10;
  // Distinct messages remembered at once; beyond, the one seen longest ago is reported and
  // forgotten.
  static constexpr std::size_t Capacity = 64;

  // Called with each line to write: the message itself, or the count of its repeats.
  using Write = std::function<void(LogType type, std::string_view line, bool isMessage)>;

  // Decides what `message`, arriving at `seconds` (any steady clock), writes.
  void Offer(LogType type, std::string_view message, double seconds, const Write& write);
  // Reports every count still open and forgets every message.
  void Flush(const Write& write);

 private:
  struct Seen {
    LogType type;
    std::string message;
    // When the last line of it was written, and its arrivals since.
    double since;
    int repeats;
  };

  void Report(const Seen& seen, const Write& write) const;

  std::vector<Seen> _seen;
};

}  // namespace platform
