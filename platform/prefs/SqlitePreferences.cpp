#include "platform/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <cstdint>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/prefs/SqliteSalvage.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/system/RegularFile.h"

namespace platform {
namespace {

// How long SQLite waits for another process's lock. Opening happens before the first frame and
// may wait out a slow commit; a flush happens inside a frame, where a wait is a stall the
// player sees, so it waits about as long as another process's commit takes.
constexpr int OpenBusyMilliseconds = 250;
constexpr int FlushBusyMilliseconds = 25;

constexpr const char* PrefsTable = "prefs";
constexpr const char* CreateTableSql = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* SelectSql = "SELECT key, value FROM prefs";
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";

// SQLITE_ERROR when the prefs table cannot take the writes of Flush: other columns, no unique
// key, a view.
int CheckWritable(sqlite3* db) {
  for (const char* sql : {UpsertSql, DeleteSql}) {
    const int code = SqliteStatement(db, sql).PrepareResult();
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

using Values = std::map<std::string, std::string, std::less<>>;

// Every row of the prefs table into `values`, as far as it can be read; a later row of a
// repeated key wins.
int ReadValues(sqlite3* db, Values& values) {
  SqliteStatement select(db, SelectSql);
  if (select.PrepareResult() != SQLITE_OK) return select.PrepareResult();
  int code;
  while ((code = select.Step()) == SQLITE_ROW) {
    if (!select.ColumnIsNull(0) && !select.ColumnIsNull(1)) values[select.Column(0)] = select.Column(1);
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

using RowsById = std::map<std::int64_t, std::pair<std::string, std::string>>;

// The rows of `select` (rowid, key, value) into `rows` until the end or the first failure.
int CollectRows(SqliteStatement& select, RowsById& rows) {
  int code;
  while ((code = select.Step()) == SQLITE_ROW) {
    if (!select.ColumnIsNull(1) && !select.ColumnIsNull(2))
      rows.try_emplace(select.ColumnInteger(0), select.Column(1), select.Column(2));
  }
  return code;
}

// Every entry of the prefs table of an unusable database that can still be read, without
// its key index: a damaged page stops a scan in rowid order, so a second scan comes back
// from the other end up to it. Nothing when no row can be read.
Values ReadWhatCan(const std::filesystem::path& file) {
  Values values;
  const SqliteSalvage salvage(file);
  if (sqlite3* db = salvage.Db()) {
    SqliteStatement forward(db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid");
    if (forward.PrepareResult() == SQLITE_OK) {
      RowsById rows;
      if (CollectRows(forward, rows) != SQLITE_DONE) {
        SqliteStatement backward(db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid DESC");
        if (backward.PrepareResult() == SQLITE_OK) CollectRows(backward, rows);
      }
      for (auto& [rowid, entry] : rows) values[std::move(entry.first)] = std::move(entry.second);
    } else {
      // A view or a table without rowids: in its own order, as far as it goes.
      ReadValues(db, values);
    }
  }
  return values;
}

void Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    throw IOException(text);
  }
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file, Access access, StorageSync& storage)
    : _file(std::move(file)), _access(access), _storage(storage) {
  if (_access == Access::ReadWrite && _file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    if (error) throw IOException("Cannot make the folder " + _file.parent_path().string() + ": " + error.message());
  }
  // SQLite would fail on a folder, or wait at a named pipe for good.
  if (const std::optional<std::string> kind = RegularFile::OtherKind(_file))
    throw IOException("The preferences " + _file.string() + " is " + *kind + ", not a database file.");
  const OpenResult opened = TryOpen();
  if (opened == OpenResult::Opened) return;
  const Values carried = opened == OpenResult::Foreign ? Values() : ReadWhatCan(_file);
  _setAside = SqliteFile::SetAside(_file);
  if (opened == OpenResult::Foreign) {
    Log::Warning("The preferences file " + _file.string() +
                 " is another program's database, with none of the game's tables; it was moved to " +
                 _setAside->string() + " as it is and a new one was made.");
  } else {
    Log::Warning("The preferences file " + _file.string() + " was not a usable database; it was moved to " +
                 _setAside->string() + " and a new one was made with the " + std::to_string(carried.size()) +
                 (carried.size() == 1 ? " entry" : " entries") + " that could still be read from it.");
  }
  if (TryOpen() != OpenResult::Opened)
    throw IOException("Cannot make a new preferences database at " + _file.string() + ".");
  for (const auto& [key, value] : carried) SetString(key, value);
  try {
    Flush();
  } catch (const IOException& error) {
    Log::Error(std::string("The entries carried over are not written yet: ") + error.what());
  }
}

SqlitePreferences::~SqlitePreferences() {
  if (!_changes.empty()) {
    const bool reported = _failedUnchanged;
    try {
      Flush();
    } catch (const std::exception& error) {
      if (!reported) Log::Error(std::string("Unsaved preferences were lost: ") + error.what());
    }
  }
  Close();
}

SqlitePreferences::OpenResult SqlitePreferences::TryOpen() {
  Close();
  _values.clear();
  const bool readOnly = _access == Access::ReadOnly;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int code = sqlite3_open_v2(_file.c_str(), &_db, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    Close();
    if (!readOnly && SqliteFile::MeansUnusable(code)) return OpenResult::Unusable;
    throw IOException("Cannot open the preferences " + _file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(_db, OpenBusyMilliseconds);
  if (!readOnly) {
    // The check comes before anything is written, so that a file set aside keeps its bytes.
    code = SqliteFile::CheckStructure(_db);
    if (code == SQLITE_OK && SqliteFile::IsForeign(_db, {PrefsTable})) {
      Close();
      return OpenResult::Foreign;
    }
    if (code == SQLITE_OK) code = sqlite3_exec(_db, CreateTableSql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = CheckWritable(_db);
  }
  if (code == SQLITE_OK) code = ReadValues(_db, _values);
  if (code == SQLITE_OK) return OpenResult::Opened;
  // A write cut off in the middle (its process was killed) is undone by the next opener that
  // may write; one that only looks can read neither the old values nor the new.
  const std::string reason = sqlite3_extended_errcode(_db) == SQLITE_READONLY_ROLLBACK
                                 ? "a write to it was interrupted, and only opening it for writing undoes it"
                                 : sqlite3_errmsg(_db);
  Close();
  _values.clear();
  if (!readOnly && SqliteFile::MeansUnusable(code)) return OpenResult::Unusable;
  throw IOException("Cannot read the preferences " + _file.string() + ": " + reason);
}

void SqlitePreferences::Close() noexcept {
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

std::optional<std::string> SqlitePreferences::GetString(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = value;
  _changes[std::string(key)] = std::string(value);
  _failedUnchanged = false;
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  _changes[std::string(key)] = std::nullopt;
  _failedUnchanged = false;
}

void SqlitePreferences::Flush() {
  if (_changes.empty()) return;
  if (_access == Access::ReadOnly)
    throw IOException("The preferences " + _file.string() + " are open for reading only.");
  if (!_db) throw IOException("The preferences database is closed.");
  // After a failed flush another process most likely holds the database still: until a flush
  // goes through again, none waits for a lock, so that a lasting lock stalls one frame only.
  sqlite3_busy_timeout(_db, _lastFlushFailed ? 0 : FlushBusyMilliseconds);
  try {
    Write();
    _storage.Committed();
    if (_storage.Refused())
      throw IOException("The preferences " + _file.string() + " cannot be kept: the storage was refused.");
  } catch (const IOException&) {
    _lastFlushFailed = true;
    _failedUnchanged = true;
    throw;
  }
  _lastFlushFailed = false;
  _failedUnchanged = false;
  _changes.clear();
}

void SqlitePreferences::Write() {
  try {
    Execute(_db, "BEGIN IMMEDIATE");
  } catch (const IOException& error) {
    throw IOException("Cannot write the preferences " + _file.string() + ": " + error.what());
  }
  try {
    SqliteStatement upsert(_db, UpsertSql);
    SqliteStatement remove(_db, DeleteSql);
    if (upsert.PrepareResult() != SQLITE_OK || remove.PrepareResult() != SQLITE_OK)
      throw IOException(sqlite3_errmsg(_db));
    for (const auto& [key, value] : _changes) {
      SqliteStatement& statement = value ? upsert : remove;
      statement.Bind(1, key);
      if (value) statement.Bind(2, *value);
      if (statement.Step() != SQLITE_DONE) throw IOException(sqlite3_errmsg(_db));
      statement.Reset();
    }
    Execute(_db, "COMMIT");
  } catch (const IOException& error) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw IOException("Cannot write the preferences " + _file.string() + ": " + error.what());
  }
}

}  // namespace platform
