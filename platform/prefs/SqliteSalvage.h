#pragma once

#include <filesystem>

struct sqlite3;

namespace platform {

// A connection for reading what can still be read of a database about to be set aside. It
// never writes to the file: it opens it for reading only, and a file whose 16-byte header is
// damaged (while its pages may be whole) is read from a copy in memory with the header
// repaired.
//
//   const SqliteSalvage salvage(file);
//   if (salvage.Db()) ... SELECT what can be read ...
class SqliteSalvage {
 public:
  explicit SqliteSalvage(const std::filesystem::path& file);
  ~SqliteSalvage();
  SqliteSalvage(const SqliteSalvage&) = delete;
  SqliteSalvage& operator=(const SqliteSalvage&) = delete;

  // Nothing when not even the list of tables can be read.
  sqlite3* Db() const noexcept { return _db; }

 private:
  void OpenRepairedCopy(const std::filesystem::path& file);

  sqlite3* _db = nullptr;
};

}  // namespace platform
