/*
 * Keeps one owned store behind the lookups, with an empty in-memory one standing in when none is
 * given.
 */
#include "platform/prefs/Prefs.h"

#include <utility>

#include "platform/prefs/MemoryPreferences.h"

namespace platform {

Prefs::Prefs() : _store(std::make_unique<MemoryPreferences>()) {}

std::unique_ptr<PreferencesStore> Prefs::Install(std::unique_ptr<PreferencesStore> store) {
  if (!store) store = std::make_unique<MemoryPreferences>();
  // Entries are not carried over: they stay in the returned store, which the caller now owns.
  return std::exchange(_store, std::move(store));
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> value = _store->GetString(key);
  return value ? std::move(*value) : std::string(fallback);
}

}  // namespace platform
