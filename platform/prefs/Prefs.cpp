/*
 * Forwards to one store held in a function-local static, made on first use, so that installing
 * another redirects every later call.
 */
#include "platform/prefs/Prefs.h"

#include <utility>

#include "platform/prefs/MemoryPreferences.h"

namespace platform {
namespace {

std::unique_ptr<PreferencesStore>& Installed() {
  static std::unique_ptr<PreferencesStore> store = std::make_unique<MemoryPreferences>();
  return store;
}

}  // namespace

PreferencesStore& Prefs::Store() { return *Installed(); }

// Null brings back an empty in-memory store, so Store always has something to dereference. The
// caller owns the returned store.
std::unique_ptr<PreferencesStore> Prefs::Install(std::unique_ptr<PreferencesStore> store) {
  if (!store) store = std::make_unique<MemoryPreferences>();
  return std::exchange(Installed(), std::move(store));
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  std::optional<std::string> value = Store().GetString(key);
  return value ? std::move(*value) : std::string(fallback);
}

}  // namespace platform
