#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferencesStore.h"

namespace platform {

// The engine's preferences: the process's one store, kept in its context. Until a store is
// installed, an empty in-memory one serves.
class Prefs {
 public:
  Prefs();

  PreferencesStore& Store() noexcept { return *_store; }
  const PreferencesStore& Store() const noexcept { return *_store; }
  // Replaces the store (nullptr: an empty in-memory one); returns the previous one.
  std::unique_ptr<PreferencesStore> Install(std::unique_ptr<PreferencesStore> store);

  bool HasKey(std::string_view key) const { return _store->HasKey(key); }
  // The text under `key`, or `fallback` when there is none.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string_view value) { _store->SetString(key, value); }
  void DeleteKey(std::string_view key) { _store->DeleteKey(key); }
  void Flush() { _store->Flush(); }

 private:
  std::unique_ptr<PreferencesStore> _store;
};

}  // namespace platform
