/*
 * Gathers log messages through a subscription that lasts as long as the object, with the echo
 * switched off meanwhile, and answers questions about what was gathered.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace gptest {

LogCapture::LogCapture() {
  platform::Log::SetEcho(false);
  // What an earlier test logged is not taken for a repeat of this one's messages.
  platform::Log::FlushRepeats();
  // The callback holds the address of this object, so the destructor has to unsubscribe before the
  // entries go.
  _subscription = platform::Log::Subscribe(
      [this](const std::string& message, const platform::LogTrace& trace, platform::LogType type) {
        _entries.push_back({message, trace.Text(), type});
      });
}

LogCapture::~LogCapture() {
  platform::Log::Unsubscribe(_subscription);
  platform::Log::SetEcho(true);
}

bool LogCapture::Contains(const std::string& text) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

int LogCapture::Count(platform::LogType type) const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.type == type; }));
}

}  // namespace gptest
