#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/prefs/PreferencesStore.h"

namespace platform {

// Preferences that live in memory only: for tests, and the store in use until the game
// installs its database.
class MemoryPreferences final : public PreferencesStore {
 public:
  bool HasKey(std::string_view key) const override { return _values.contains(key); }
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override { _values[std::string(key)] = value; }
  void DeleteKey(std::string_view key) override;
  void Flush() override;

  int FlushCount() const noexcept { return _flushCount; }
  // Makes every later Flush throw an IOException with `reason`: for tests of failed saves,
  // and for the store that stands in for a database that could not be opened, so that no
  // save is taken for done.
  void FailFlushes(bool fail, std::string reason = "The preferences could not be written.") {
    _failFlushes = fail;
    _failReason = std::move(reason);
  }

 private:
  std::map<std::string, std::string, std::less<>> _values;
  int _flushCount = 0;
  bool _failFlushes = false;
  std::string _failReason;
};

}  // namespace platform
