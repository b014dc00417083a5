/*
 * Checks that CSV text is split into records of cells, each with the line it starts on, and that
 * malformed quoting throws a FormatException naming a line.
 */
#include "platform/text/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

using platform::CsvReader;
using Cells = std::vector<std::string>;

TEST(CsvReader, QuotedCellsHoldCommasQuotesAndLineBreaks) {
  // The leading bytes are a UTF-8 byte order mark, which must not become part of "KEY". A doubled
  // quote inside a quoted cell is one quote, and a quote inside an unquoted cell is plain text.
  const auto records = CsvReader::Read(
      "\xEF\xBB\xBFKEY,English\r\n"
      "a,\"one, two\"\r\n"
      "b,\"say \"\"hi\"\"\"\n"
      "c,\"two\r\nlines\",\n"
      "\n"
      "d,\"\"\n"
      "e,x\"y");
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].cells, (Cells{"KEY", "English"}));
  EXPECT_EQ(records[1].cells, (Cells{"a", "one, two"}));
  EXPECT_EQ(records[2].cells, (Cells{"b", "say \"hi\""}));
  EXPECT_EQ(records[3].cells, (Cells{"c", "two\r\nlines", ""}));
  // A blank line is a record with one empty cell, not skipped.
  EXPECT_EQ(records[4].cells, (Cells{""}));
  EXPECT_EQ(records[5].cells, (Cells{"d", ""}));
  EXPECT_EQ(records[6].cells, (Cells{"e", "x\"y"}));
  const int lines[] = {1, 2, 3, 4, 6, 7, 8};
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].line, lines[i]) << i;
}

TEST(CsvReader, EmptyTextAndTrailingLineBreak) {
  EXPECT_TRUE(CsvReader::Read("").empty());
  EXPECT_TRUE(CsvReader::Read("\xEF\xBB\xBF").empty());
  EXPECT_EQ(CsvReader::Read("a\r\n").size(), 1u);
  // A lone carriage return is text, not a line break.
  EXPECT_EQ(CsvReader::Read("a\rb").front().cells, (Cells{"a\rb"}));
}

TEST(CsvReader, MalformedTextNamesTheLine) {
  // An unclosed cell is reported where it opened; stray text is reported on the line of the
  // closing quote, even if the record began earlier.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"KEY,English\na,\"open\nstill open", "CSV line 2: a quoted cell is not closed."},
      {"KEY,English\n\n\"a\"b,c", "CSV line 3: text follows a closing quote."},
      {"a,\"x\ny\"z", "CSV line 2: text follows a closing quote."},
  };
  for (const auto& c : cases) {
    try {
      CsvReader::Read(c.text);
      ADD_FAILURE() << c.text;
    } catch (const platform::FormatException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
