#include "platform/prefs/SqliteSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/prefs/SqliteStatement.h"

namespace platform {
namespace {

// Every SQLite database file begins with these 16 bytes, the terminating zero included.
constexpr char Header[] = "SQLite format 3";
constexpr std::size_t HeaderSize = sizeof Header;
// The smallest database: one page of the smallest size.
constexpr std::uintmax_t MinDatabaseBytes = 512;
// Files up to this size are copied into memory to repair their header; no store of the game
// comes near it.
constexpr std::uintmax_t MaxCopyBytes = 64 << 20;

bool SchemaReadable(sqlite3* db) {
  SqliteStatement probe(db, "SELECT count(*) FROM sqlite_schema");
  return probe.PrepareResult() == SQLITE_OK && probe.Step() == SQLITE_ROW;
}

}  // namespace

SqliteSalvage::SqliteSalvage(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && SchemaReadable(_db)) return;
  sqlite3_close(_db);
  _db = nullptr;
  OpenRepairedCopy(file);
}

SqliteSalvage::~SqliteSalvage() { sqlite3_close(_db); }

void SqliteSalvage::OpenRepairedCopy(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size < MinDatabaseBytes || size > MaxCopyBytes) return;
  auto* bytes = static_cast<char*>(sqlite3_malloc64(size));
  if (!bytes) return;
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes, static_cast<std::streamsize>(size)) || std::memcmp(bytes, Header, HeaderSize) == 0) {
    // Unreadable, or the header was whole: the damage is elsewhere.
    sqlite3_free(bytes);
    return;
  }
  std::memcpy(bytes, Header, HeaderSize);
  if (sqlite3_open_v2(":memory:", &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_free(bytes);
  } else {
    // The connection owns the bytes from here on, whatever the result.
    const auto length = static_cast<sqlite3_int64>(size);
    if (sqlite3_deserialize(_db, "main", reinterpret_cast<unsigned char*>(bytes), length, length,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK &&
        SchemaReadable(_db))
      return;
  }
  sqlite3_close(_db);
  _db = nullptr;
}

}  // namespace platform
