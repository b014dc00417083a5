/*
 * Checks the measuring of one UTF-8 sequence at the start of a text, where 0 means none is well
 * formed, and decoding that replaces malformed bytes.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf8;

TEST(Utf8, MeasuresWellFormedSequencesOnly) {
  const struct {
    const char* text;
    std::size_t length;
  } cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},
      {"\xE2\x82\xAC", 3},
      {"\xF0\x9F\x90\xBC", 4},
      {"", 0},
      {"\x80", 0},
      {"\xC0\xAF", 0},
      {"\xE0\x80\xAF", 0},      // overlong forms
      {"\xED\xA0\x80", 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
      {"\xE2\x82", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8::SequenceLength(c.text), c.length) << c.text;
}

TEST(Utf8, DecodeReplacesMalformedBytes) {
  // The literal is split because "b" would otherwise be read as part of the hex escape. Each
  // malformed byte gets its own U+FFFD, so the cut-off pair gives two.
  EXPECT_EQ(Utf8::Decode(std::string_view("a\xFF"
                                          "b\xE2\x82")),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Decode(std::string_view("\xF0\x9F\x90\xBC panda")), "\xF0\x9F\x90\xBC panda");
}

}  // namespace
