#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PreferencesStore.h"

struct sqlite3;

namespace platform {

// Preferences in an SQLite database: the table prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL).
// Every value is read at opening; changes stay in memory until Flush commits them in one
// transaction.
class SqlitePreferences final : public PreferencesStore {
 public:
  // Opens the database at `file`, making it and its folder when missing. A file that is not a
  // database, is damaged, or holds no usable prefs table is renamed aside with a time stamp
  // ("prefs.sqlite.corrupt-20261223-071800"), a warning is logged and a new database is made.
  // Throws IOException when the file cannot be used at all (no access, locked by another
  // process); nothing is renamed then.
  explicit SqlitePreferences(std::filesystem::path file);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  bool HasKey(std::string_view key) const override { return _values.contains(key); }
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void Flush() override;

  const std::filesystem::path& File() const noexcept { return _file; }
  // Where a damaged file was moved at opening, if one was.
  const std::optional<std::filesystem::path>& SetAside() const noexcept { return _setAside; }

 private:
  enum class OpenResult { Opened, Unusable };
  OpenResult TryOpen();
  void Close() noexcept;

  std::filesystem::path _file;
  std::optional<std::filesystem::path> _setAside;
  sqlite3* _db = nullptr;
  std::map<std::string, std::string, std::less<>> _values;
  // Changes since the last flush; nothing means the key was deleted.
  std::map<std::string, std::optional<std::string>, std::less<>> _changes;
};

}  // namespace platform
