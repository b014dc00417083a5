#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A prepared SQLite statement that finalizes itself. Values only ever reach the SQL through
// the Bind calls.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when the statement could be prepared.
  int PrepareResult() const noexcept { return _result; }
  void Bind(int index, std::string_view text);
  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  int Step() noexcept;
  void Reset() noexcept;

  std::string Column(int index) const;
  std::int64_t ColumnInteger(int index) const noexcept;
  double ColumnReal(int index) const noexcept;
  bool ColumnIsNull(int index) const noexcept;

 private:
  sqlite3_stmt* _statement = nullptr;
  int _result;
};

// How the game's SQLite files tell a file that is damaged or no database at all from one that
// is only out of reach now (locked, no access), and put the former aside.
class SqliteFile {
 public:
  // The code means the file itself is not a usable database.
  static bool MeansUnusable(int code) noexcept;
  // SQLITE_CORRUPT when a page of any table or index is damaged, also one that reading the
  // values never touches (an index only writes use).
  static int CheckStructure(sqlite3* db);
  // Whether the database holds tables or views and none of `ours`: another program's file,
  // which is set aside untouched rather than given the game's tables.
  static bool IsForeign(sqlite3* db, std::initializer_list<std::string_view> ours);
  // Renames `file` (and its journal) to "<file>.corrupt-<local time stamp>", with a counter
  // when that name is taken, and returns the new name. Throws IOException when it cannot.
  static std::filesystem::path SetAside(const std::filesystem::path& file);
};

}  // namespace platform
