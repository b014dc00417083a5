#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace gptest {

// A second, independent connection to a database file, for tests that look at what a store
// wrote or hold locks against it. Failures throw std::runtime_error with SQLite's message.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const std::string& sql);
  // The first column of the first row of `sql` as text; empty when there is no row.
  std::string Text(const std::string& sql);

 private:
  sqlite3* _db = nullptr;
};

// Copies the database `file` to `copy` (with its journal) as a process killed in the middle
// of a transaction leaves it: of the changes `sql` makes, those that did not fit the
// transaction's cache are written into the copy already, and its journal (hot) holds what they
// replaced, so that the next opener that may write rolls them back. A change to more pages
// than a cache of ten holds is torn so. `file` itself is left as it was.
void CopyCutOffInTransaction(const std::filesystem::path& file, const std::string& sql,
                             const std::filesystem::path& copy);
// Damages page `page` (counted from 1) of a stored database (closed) with bytes that form no
// b-tree page.
void GarblePage(const std::filesystem::path& file, int page);
// The same for the root page of the named table or index.
void GarbleRootPage(const std::filesystem::path& file, const std::string& name);

}  // namespace gptest
