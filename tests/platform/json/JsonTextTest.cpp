/*
 * Checks the text form of JSON documents, whose leaves must all be strings. Parsing reports a
 * failure with its path or its line and column, and writing gives one line with fixed spacing.
 */
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace {

using platform::JsonText;

TEST(JsonText, WritesOneLineWithEscapes) {
  const platform::JsonNode document =
      JsonText::Parse(R"({"Best\"Score": ["57", "1"], "list": [], "nested": {}, "tab": "a\tb"})");
  EXPECT_EQ(JsonText::Write(document), R"({"Best\"Score": ["57", "1"], "list": [], "nested": {}, "tab": "a\tb"})");
  // The stray byte FF is not UTF-8 and becomes the replacement character EF BF BD; the valid pair
  // C3 A9 stays.
  EXPECT_EQ(JsonText::Quote("\xFF\xC3\xA9"), "\"\xEF\xBF\xBD\xC3\xA9\"");
}

TEST(JsonText, ParseKeepsMemberOrder) {
  const platform::JsonNode document = JsonText::Parse(R"({"z": "1", "a": "2", "m": ["x"]})");
  EXPECT_EQ(document.Keys(), (std::vector<std::string>{"z", "a", "m"}));
}

std::string FailureOf(const std::string& text) {
  try {
    JsonText::Parse(text);
  } catch (const platform::FormatException& error) {
    return error.what();
  }
  return "no failure";
}

TEST(JsonText, ParseNamesWhatIsWrong) {
  // The path counts from zero, so /a/1 is the second element of "a".
  EXPECT_EQ(FailureOf("{\"a\": [\"1\",\n  2]}"), "The JSON value at /a/1 is a number; every leaf must be a string.");
  EXPECT_EQ(FailureOf("null"), "The JSON value at / is null; every leaf must be a string.");
  EXPECT_EQ(FailureOf("{\"a\": \"1\",\n \"b\" 2}").rfind("The JSON has an error at line 2, column 6: syntax error", 0),
            0u);
  // The brackets balance, so depth is the only thing wrong.
  EXPECT_EQ(FailureOf(std::string(300, '[') + std::string(300, ']')).rfind("The JSON nests deeper than 256 levels", 0),
            0u);
}

}  // namespace
