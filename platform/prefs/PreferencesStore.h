#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A key-value store of texts. Changes are kept in memory until Flush writes them all at once.
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  // The text under `key`, or nothing when there is none.
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Makes every change since the last flush persistent, as one committed transaction.
  // Throws IOException when that fails; the changes then stay pending and what was stored
  // before is untouched.
  virtual void Flush() = 0;
};

}  // namespace platform
