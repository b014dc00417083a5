/*
 * Wraps one prepared statement from compiling to finalizing, and builds on it the checks that
 * decide whether a database file is kept or renamed aside. A statement is bound, stepped, read
 * column by column, then reset before its next use. A failed preparation does not throw; its code
 * waits in PrepareResult.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/base/Exceptions.h"
#include "platform/system/AsideName.h"

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  _result = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. Parameter
  // indexes start at 1.
  sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(_statement, index, value); }

void SqliteStatement::Bind(int index, double value) { sqlite3_bind_double(_statement, index, value); }

int SqliteStatement::Step() noexcept { return sqlite3_step(_statement); }

void SqliteStatement::Reset() noexcept {
  // The reset comes first because SQLite refuses new bindings on a statement that is still in
  // progress.
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

std::string SqliteStatement::Column(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, index));
  // The length is asked for after the text, so that it counts the bytes of the UTF-8 form. NULL
  // gives an empty string too; ColumnIsNull tells the two apart.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, index))) : std::string();
}

std::int64_t SqliteStatement::ColumnInteger(int index) const noexcept {
  return sqlite3_column_int64(_statement, index);
}

double SqliteStatement::ColumnReal(int index) const noexcept { return sqlite3_column_double(_statement, index); }

bool SqliteStatement::ColumnIsNull(int index) const noexcept {
  return sqlite3_column_type(_statement, index) == SQLITE_NULL;
}

bool SqliteFile::MeansUnusable(int code) noexcept {
  // Extended codes carry the primary one in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is
  // 11, SQLITE_CORRUPT. Busy or locked codes give false.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

int SqliteFile::CheckStructure(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA quick_check");
  if (check.PrepareResult() != SQLITE_OK) return check.PrepareResult();
  const int code = check.Step();
  if (code != SQLITE_ROW) return code;
  // Damage arrives as a row of text, not as an error code, so text other than "ok" is turned into
  // one.
  return check.Column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool SqliteFile::IsForeign(sqlite3* db, std::initializer_list<std::string_view> ours) {
  SqliteStatement tables(db, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')");
  bool any = false;
  while (tables.Step() == SQLITE_ROW) {
    const std::string name = tables.Column(0);
    for (const std::string_view own : ours) {
      if (name == own) return false;
    }
    any = true;
  }
  // False for an empty database, so a newly created file is not taken for foreign.
  return any;
}

std::filesystem::path SqliteFile::SetAside(const std::filesystem::path& file) {
  const std::filesystem::path target = AsideName::Free(file.string() + ".corrupt-", [](const std::string& name) {
    std::error_code error;
    // A name that cannot be looked at counts as taken.
    return std::filesystem::exists(name, error) || error;
  });
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) throw IOException("Cannot move the damaged database " + file.string() + " aside: " + error.message());
  // A journal belongs with its database.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    // SQLite finds a journal by its database's name, so it must take the new name too; left
    // behind, it would sit beside the next database made at the old path.
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, error)) std::filesystem::rename(companion, target.string() + suffix, error);
  }
  return target;
}

}  // namespace platform
