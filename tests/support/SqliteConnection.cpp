/*
 * Wraps one SQLite handle for running statements and reading single values, and builds damaged
 * database files on top of it. CopyCutOffInTransaction copies a database and its journal while a
 * transaction is still open. GarbleRootPage looks up a page number in the schema and passes it to
 * GarblePage, which overwrites that page in the raw file.
 */
#include "tests/support/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

#include "tests/support/TempFolder.h"

namespace gptest {

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(_db);
    // SQLite usually supplies a handle even when opening fails; it carries the message, so the
    // text is copied before the close.
    sqlite3_close(_db);
    throw std::runtime_error("cannot open " + file.string() + ": " + message);
  }
}

SqliteConnection::~SqliteConnection() { sqlite3_close(_db); }

void SqliteConnection::Execute(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(_db);
    // The message was allocated by SQLite and must be released with its own function, after the
    // copy into text.
    sqlite3_free(message);
    throw std::runtime_error(sql + ": " + text);
  }
}

std::string SqliteConnection::Text(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(_db));
  }
  std::string text;
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The byte count keeps any zero bytes inside the value. An SQL NULL gives a null pointer and
    // leaves the text empty.
    if (value) text.assign(value, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  }
  // Finalizing comes before the throw so that a failed step does not leak the statement; code
  // still holds the step's result.
  sqlite3_finalize(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) throw std::runtime_error(sql + ": " + sqlite3_errstr(code));
  return text;
}

void CopyCutOffInTransaction(const std::filesystem::path& file, const std::string& sql,
                             const std::filesystem::path& copy) {
  SqliteConnection connection(file);
  // The smallest cache spills changed pages into the file before the commit, having written
  // and synced the journal first.
  connection.Execute("PRAGMA cache_size = 1; BEGIN IMMEDIATE; " + sql);
  const std::filesystem::path journal = file.string() + "-journal";
  if (!std::filesystem::exists(journal)) throw std::runtime_error("the transaction wrote no journal");
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  // SQLite finds a journal by the database's name plus "-journal", so the copied journal must
  // follow the copy's name.
  std::filesystem::copy_file(journal, copy.string() + "-journal", std::filesystem::copy_options::overwrite_existing);
  connection.Execute("ROLLBACK");
}

void GarblePage(const std::filesystem::path& file, int page) {
  // The temporary connection closes at the end of this statement, before the file is read and
  // rewritten.
  const int pageSize = std::stoi(SqliteConnection(file).Text("PRAGMA page_size"));
  std::string bytes = ReadFileBytes(file);
  // With 4096-byte pages, page 3 covers bytes 8192 to 12287. A page past the end of the file
  // changes nothing.
  const auto start = static_cast<std::size_t>((page - 1) * pageSize);
  for (std::size_t i = start; i < start + static_cast<std::size_t>(pageSize) && i < bytes.size(); ++i)
    bytes[i] = '\x5A';
  WriteFileBytes(file, bytes);
}

void GarbleRootPage(const std::filesystem::path& file, const std::string& name) {
  const int page =
      std::stoi(SqliteConnection(file).Text("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'"));
  GarblePage(file, page);
}

}  // namespace gptest
