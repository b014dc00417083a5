#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One row of a CSV text and the line it starts on (from 1).
struct CsvRecord {
  int line;
  std::vector<std::string> cells;
};

// Reads CSV text (RFC 4180): cells separated by commas, rows by CRLF or LF; a cell in double
// quotes may hold commas, line breaks and doubled quotes (""). A UTF-8 byte-order mark at the
// start is skipped, and so is a line break at the very end. An empty line is a row of one
// empty cell. A quote that is never closed, or text between a closing quote and the next comma
// or line break, throws FormatException naming the line.
class CsvReader {
 public:
  static std::vector<CsvRecord> Read(std::string_view text);
};

}  // namespace platform
