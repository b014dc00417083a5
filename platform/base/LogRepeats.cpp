#include "platform/base/LogRepeats.h"

#include <algorithm>

namespace platform {

void LogRepeats::Report(const Seen& seen, const Write& write) const {
  const std::string count = seen.repeats == 1 ? "1 time" : std::to_string(seen.repeats) + " times";
  write(seen.type, seen.message + " (repeated " + count + ")", false);
}

void LogRepeats::Offer(LogType type, std::string_view message, double seconds, const Write& write) {
  // Windows that have passed: a count is written and a new window starts, or a message that
  // did not come again is forgotten, so that its next arrival passes as it is.
  std::erase_if(_seen, [&](Seen& seen) {
    if (seconds - seen.since < Window) return false;
    if (seen.repeats == 0) return true;
    Report(seen, write);
    seen.since = seconds;
    seen.repeats = 0;
    return false;
  });
  const auto found = std::find_if(_seen.begin(), _seen.end(),
                                  [&](const Seen& seen) { return seen.type == type && seen.message == message; });
  if (found != _seen.end()) {
    ++found->repeats;
    return;
  }
  if (_seen.size() == Capacity) {
    const auto oldest =
        std::min_element(_seen.begin(), _seen.end(), [](const Seen& a, const Seen& b) { return a.since < b.since; });
    if (oldest->repeats > 0) Report(*oldest, write);
    _seen.erase(oldest);
  }
  _seen.push_back({type, std::string(message), seconds, 0});
  write(type, message, true);
}

void LogRepeats::Flush(const Write& write) {
  for (const Seen& seen : _seen) {
    if (seen.repeats > 0) Report(seen, write);
  }
  _seen.clear();
}

}  // namespace platform
