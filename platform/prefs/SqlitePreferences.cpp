#include "platform/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/prefs/SqliteStatement.h"

namespace platform {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

constexpr const char* kCreateTableSql = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* kSelectSql = "SELECT key, value FROM prefs";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

// SQLITE_ERROR when the prefs table cannot take the writes of Flush: other columns, no unique
// key, a view.
int CheckWritable(sqlite3* db) {
  for (const char* sql : {kUpsertSql, kDeleteSql}) {
    const int code = SqliteStatement(db, sql).PrepareResult();
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

int ReadValues(sqlite3* db, std::map<std::string, std::string, std::less<>>& values) {
  SqliteStatement select(db, kSelectSql);
  if (select.PrepareResult() != SQLITE_OK) return select.PrepareResult();
  int code;
  while ((code = select.Step()) == SQLITE_ROW) {
    if (!select.ColumnIsNull(0) && !select.ColumnIsNull(1)) values[select.Column(0)] = select.Column(1);
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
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

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : _file(std::move(file)) {
  std::error_code error;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
  if (error) throw IOException("Cannot make the folder " + _file.parent_path().string() + ": " + error.message());
  if (TryOpen() == OpenResult::Opened) return;
  _setAside = SqliteFile::SetAside(_file);
  Log::Warning("The preferences file " + _file.string() + " was not a usable database; it was moved to " +
               _setAside->string() + " and a new one was made.");
  if (TryOpen() != OpenResult::Opened)
    throw IOException("Cannot make a new preferences database at " + _file.string() + ".");
}

SqlitePreferences::~SqlitePreferences() {
  if (!_changes.empty()) {
    try {
      Flush();
    } catch (const std::exception& error) {
      Log::Error(std::string("Unsaved preferences were lost: ") + error.what());
    }
  }
  Close();
}

SqlitePreferences::OpenResult SqlitePreferences::TryOpen() {
  Close();
  _values.clear();
  int code = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    const std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    Close();
    if (SqliteFile::MeansUnusable(code)) return OpenResult::Unusable;
    throw IOException("Cannot open the preferences " + _file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(_db, kBusyTimeoutMilliseconds);
  // The check comes before anything is written, so that a file set aside keeps its bytes.
  code = SqliteFile::CheckStructure(_db);
  if (code == SQLITE_OK) code = sqlite3_exec(_db, kCreateTableSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = CheckWritable(_db);
  if (code == SQLITE_OK) code = ReadValues(_db, _values);
  if (code == SQLITE_OK) return OpenResult::Opened;
  const std::string reason = sqlite3_errmsg(_db);
  Close();
  _values.clear();
  if (SqliteFile::MeansUnusable(code)) return OpenResult::Unusable;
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
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  _changes[std::string(key)] = std::nullopt;
}

void SqlitePreferences::Flush() {
  if (_changes.empty()) return;
  if (!_db) throw IOException("The preferences database is closed.");
  try {
    Execute(_db, "BEGIN IMMEDIATE");
  } catch (const IOException& error) {
    throw IOException("Cannot write the preferences " + _file.string() + ": " + error.what());
  }
  try {
    SqliteStatement upsert(_db, kUpsertSql);
    SqliteStatement remove(_db, kDeleteSql);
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
  _changes.clear();
}

}  // namespace platform
