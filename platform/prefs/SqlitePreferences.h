#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PreferencesStore.h"
#include "platform/system/StorageSync.h"

struct sqlite3;

namespace platform {

// Preferences in an SQLite database: the table prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL).
// Every value is read at opening; changes stay in memory until Flush commits them in one
// transaction.
class SqlitePreferences final : public PreferencesStore {
 public:
  enum class Access {
    // The game's store: made when missing, and set aside and made anew when unusable.
    ReadWrite,
    // For looking only: nothing on disk changes, and a Flush of changes fails.
    ReadOnly,
  };

  // ReadWrite opens the database at `file`, making it and its folder when missing. A file that
  // is not a database, is damaged, holds no usable prefs table, or is another program's
  // database (tables, none of them prefs) is renamed aside with a time stamp
  // ("prefs.sqlite.corrupt-20261223-071800"), its bytes untouched, and a new database is made,
  // holding every entry that could still be read from the old one (also when only its header
  // is damaged); a warning in the log says where the file went and how many entries came along.
  // ReadOnly reads the entries of an existing database and its prefs table as they are.
  // ReadWrite also undoes a write that was cut off in the middle (a killed process), from the
  // journal beside the file.
  // Throws IOException when the file cannot be used at all (a folder or another kind of
  // non-file at the path, no access, locked by another
  // process; read-only also: missing, damaged, no prefs table, a write cut off in the middle,
  // which only a writer can undo); nothing is renamed then.
  // Each committed flush is told to `storage`; one that it cannot keep fails (see Flush).
  explicit SqlitePreferences(std::filesystem::path file, Access access = Access::ReadWrite,
                             StorageSync& storage = StorageSync::Platform());
  // Pending changes are flushed. When that fails, the loss is logged as an error, unless the
  // last Flush failed already with the same changes: its caller was told then.
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  bool HasKey(std::string_view key) const override { return _values.contains(key); }
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  // Waits up to 25 ms for another process's lock, so that a flush inside a frame stalls it
  // little (opening waits up to a quarter of a second). After a failed flush, none waits
  // until one goes through again: a database that another process keeps locked stalls the
  // game once, and quitting then does not wait either. A flush committed to a file whose
  // storage is refused (see StorageSync) fails too: its changes will not outlast the page.
  void Flush() override;

  const std::filesystem::path& File() const noexcept { return _file; }
  // Where a damaged file was moved at opening, if one was.
  const std::optional<std::filesystem::path>& SetAside() const noexcept { return _setAside; }

 private:
  enum class OpenResult { Opened, Unusable, Foreign };
  OpenResult TryOpen();
  void Close() noexcept;
  void Write();

  std::filesystem::path _file;
  Access _access;
  StorageSync& _storage;
  std::optional<std::filesystem::path> _setAside;
  sqlite3* _db = nullptr;
  std::map<std::string, std::string, std::less<>> _values;
  // Changes since the last flush; nothing means the key was deleted.
  std::map<std::string, std::optional<std::string>, std::less<>> _changes;
  // The last Flush failed, and nothing has changed since.
  bool _failedUnchanged = false;
  // The last Flush failed, whatever has changed since.
  bool _lastFlushFailed = false;
};

}  // namespace platform
