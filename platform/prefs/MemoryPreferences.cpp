/*
 * Serves preferences from a map in memory, so a Flush has nothing to write: it counts itself or,
 * when told to, fails.
 */
#include "platform/prefs/MemoryPreferences.h"

#include "platform/base/Exceptions.h"

namespace platform {

std::optional<std::string> MemoryPreferences::GetString(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferences::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found != _values.end()) _values.erase(found);
}

// A flush that throws is not counted.
void MemoryPreferences::Flush() {
  if (_failFlushes) throw IOException(_failReason);
  ++_flushCount;
}

}  // namespace platform
