#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace gptest {

// Collects what the log says while it lives, and keeps standard error quiet.
class LogCapture {
 public:
  struct Entry {
    std::string message;
    std::string stackTrace;
    platform::LogType type;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return _entries; }
  // Whether some entry's message contains `text`.
  bool Contains(const std::string& text) const;
  int Count(platform::LogType type) const;

 private:
  std::vector<Entry> _entries;
  int _subscription;
};

}  // namespace gptest
