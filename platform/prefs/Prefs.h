#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferencesStore.h"

namespace platform {

// The engine's preferences: one process-wide store. Until a store is installed, an empty
// in-memory one serves.
class Prefs {
 public:
  static PreferencesStore& Store();
  // Replaces the store; returns the previous one.
  static std::unique_ptr<PreferencesStore> Install(std::unique_ptr<PreferencesStore> store);

  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  // The text under `key`, or `fallback` when there is none.
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void Flush() { Store().Flush(); }
};

}  // namespace platform
