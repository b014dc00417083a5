/*
 * Splits a CSV text into rows of cells in one forward pass. The reading steps share one cursor and
 * one line counter: a cell's reader stops on the comma, line break or end of text after it, and
 * the row's reader then consumes that separator. A malformed cell ends the whole read by
 * exception, so the caller gets no partial list.
 */
#include "platform/text/CsvReader.h"

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Malformed(int line, std::string_view reason) {
  throw FormatException("CSV line " + std::to_string(line) + ": " + std::string(reason) + ".");
}

class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {
    if (_text.starts_with(ByteOrderMark)) _text.remove_prefix(ByteOrderMark.size());
  }

  std::vector<CsvRecord> ReadAll() {
    std::vector<CsvRecord> records;
    while (_at < _text.size()) records.push_back(ReadRecord());
    return records;
  }

 private:
  CsvRecord ReadRecord() {
    // The line is stored before the cells are read, because line breaks inside quoted cells
    // advance the counter.
    CsvRecord record{_line, {}};
    while (true) {
      record.cells.push_back(ReadCell());
      if (_at >= _text.size()) return record;
      if (_text[_at] == ',') {
        ++_at;
        // A comma promises another cell even at the end of the text: "a," gives "a" and an empty
        // cell.
        continue;
      }
      SkipLineBreak();
      return record;
    }
  }

  std::string ReadCell() {
    if (_at < _text.size() && _text[_at] == '"') return ReadQuotedCell();
    const std::size_t start = _at;
    while (_at < _text.size() && _text[_at] != ',' && !AtLineBreak()) ++_at;
    return std::string(_text.substr(start, _at - start));
  }

  std::string ReadQuotedCell() {
    const int openedOn = _line;
    ++_at;
    std::string cell;
    while (true) {
      const std::size_t quote = _text.find('"', _at);
      if (quote == std::string_view::npos) Malformed(openedOn, "a quoted cell is not closed");
      const std::string_view part = _text.substr(_at, quote - _at);
      for (const char c : part) {
        if (c == '\n') ++_line;
      }
      cell += part;
      _at = quote + 1;
      // A second quote right behind the first is a literal one and the cell goes on: "a""b" in
      // quotes reads as a"b.
      if (_at < _text.size() && _text[_at] == '"') {
        cell += '"';
        ++_at;
        continue;
      }
      if (_at < _text.size() && _text[_at] != ',' && !AtLineBreak()) Malformed(_line, "text follows a closing quote");
      return cell;
    }
  }

  bool AtLineBreak() const {
    // A carriage return without a line feed is no line break; an unquoted cell keeps it as text.
    return _text[_at] == '\n' || (_text[_at] == '\r' && _at + 1 < _text.size() && _text[_at + 1] == '\n');
  }

  void SkipLineBreak() {
    if (_text[_at] == '\r') ++_at;
    ++_at;
    ++_line;
  }

  std::string_view _text;
  std::size_t _at = 0;
  int _line = 1;
};

}  // namespace

std::vector<CsvRecord> CsvReader::Read(std::string_view text) { return Reader(text).ReadAll(); }

}  // namespace platform
