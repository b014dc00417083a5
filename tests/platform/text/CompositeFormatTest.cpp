/*
 * Checks the formatting of text with numbered placeholders of the form {index,alignment:format}.
 * Most tests go through FormatSample, which passes one fixed list of arguments, so that a case
 * needs only a format and the expected result. Valid formats are compared in full under several
 * cultures, while malformed ones must throw a FormatException whose message holds a given
 * fragment.
 */
#include "platform/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/Exceptions.h"
#include "tests/support/CultureScope.h"

namespace {

using platform::Culture;

// Stands for any value with a text form of its own.
struct Boxed {
  std::int64_t value;
  std::string ToString() const { return "boxed " + std::to_string(value); }
};

struct Case {
  const char* format;
  const char* expected;
};

// Every case formats the same arguments: 0: 57, 1: 1234567.891, 2: "panda", 3: -1234,
// 4: 2.5f, 5: true, 6: Boxed{7}, 7: 0.1f.
std::string FormatSample(const Culture& culture, const char* format) {
  // There are eight arguments, so {8} is the lowest index that is out of range.
  return platform::Format(culture, format, 57, 1234567.891, "panda", std::int64_t{-1234}, 2.5f, true, Boxed{7}, 0.1f);
}

TEST(CompositeFormat, PlaceholdersAlignmentAndFormats) {
  // Doubled braces stand for single ones, so "{{{0}}}" is a brace, the value and a brace. The
  // number format is applied before the alignment: 57 with D3 is "057", then width 4 adds one
  // space. Alignment never cuts, as "[{2,3}]" shows. Text, bool and Boxed have no number formats
  // and ignore theirs.
  const Case cases[] = {
      {"MAX: {0}", "MAX: 57"},
      {"{2} {0} {2}", "panda 57 panda"},
      {"{{0}} {{{0}}}", "{0} {57}"},
      {"}}{{", "}{"},
      {"[{0,5}]", "[   57]"},
      {"[{0,-5}]", "[57   ]"},
      {"[{2,3}]", "[panda]"},
      {"[{0, 4 :D3}]", "[ 057]"},
      {"{0:N0} {3:N0} {1:N0}", "57 -1,234 1,234,568"},
      {"{1:N} {1:n1} {3:N2}", "1,234,567.89 1,234,567.9 -1,234.00"},
      {"{1:F} {1:F0} {4:F3} {3:f1}", "1234567.89 1234568 2.500 -1234.0"},
      {"{1} {1:G3} {4} {4:G} {7} {7:G9}", "1234567.891 1.23E+06 2.5 2.5 0.1 0.100000001"},
      {"{3:D6} {0:d}", "-001234 57"},
      {"{5} {6} {6:N2}", "True boxed 7 boxed 7"},
      {"{2:N0}", "panda"},
      {"{0,2:N0}", "57"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSample(Culture::English(), c.format), c.expected) << c.format;
}

TEST(CompositeFormat, NumbersFollowTheCulture) {
  // Russian groups digits with a no-break space and uses a decimal comma; the invariant culture
  // does not group at all.
  EXPECT_EQ(FormatSample(Culture::Russian(), "{1:N2}|{4}|{3:N0}"), "1\u00A0234\u00A0567,89|2,5|-1\u00A0234");
  EXPECT_EQ(FormatSample(Culture::Invariant(), "{1:N2}|{4}|{3:N0}"), "1234567.89|2.5|-1234");
}

TEST(CompositeFormat, AlignmentCountsCharactersNotBytes) {
  // "Панда" is 5 characters but 10 bytes in UTF-8. Width 6 therefore adds one space, whereas a
  // count of bytes would add none.
  EXPECT_EQ(platform::Format(Culture::Russian(), "[{0,6}]", "Панда"), "[ Панда]");
  EXPECT_EQ(platform::Format(Culture::Russian(), "[{0,7:N0}]", 1234567), "[1\u00A0234\u00A0567]");
}

TEST(CompositeFormat, MalformedFormatsFailWithWhatIsWrong) {
  // The expected text is only a part of the message, enough to tell one kind of mistake from
  // another.
  const Case cases[] = {
      {"MAX: {1", "not closed"},
      {"MAX: {", "must start with an argument index"},
      {"{x}", "must start with an argument index"},
      {"{-1}", "must start with an argument index"},
      {"a } b", "lone '}'"},
      {"{0,}", "alignment must be a whole number"},
      {"{0,x}", "alignment must be a whole number"},
      {"{0 1}", "unexpected character"},
      {"{0:N{0}}", "must not hold a brace"},
      {"{0,1000000}", "alignment is too large"},
      {"{99999999999}", "argument index is too large"},
      {"{8}", "placeholder {8} refers to argument 8, but there are 8 arguments"},
      {"{0:X}", "Format specifier \"X\" is invalid"},
      {"{0:N100}", "Format specifier \"N100\" is invalid"},
      {"{0:N-1}", "Format specifier \"N-1\" is invalid"},
      {"{1:D}", "\"D\" is for whole numbers only"},
  };
  for (const Case& c : cases) {
    try {
      FormatSample(Culture::English(), c.format);
      // Reached only when the format was wrongly accepted.
      ADD_FAILURE() << c.format << " did not fail";
    } catch (const platform::FormatException& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.format << ": " << error.what();
    }
  }
}

TEST(CompositeFormat, OneArgumentIsCountedInTheMessage) {
  EXPECT_THROW(
      {
        try {
          platform::Format(Culture::English(), "{1}", 57);
        } catch (const platform::FormatException& error) {
          EXPECT_STREQ(error.what(),
                       "Invalid format \"{1}\": placeholder {1} refers to argument 1, but there is 1 argument.");
          // Thrown again so that EXPECT_THROW still sees the exception after its text has been
          // compared.
          throw;
        }
      },
      platform::FormatException);
}

TEST(CompositeFormat, CurrentCultureIsTheDefault) {
  // The scope has to outlive the Format call below, which takes no culture and uses the current
  // one.
  const gptest::CultureScope culture(Culture::Russian());
  EXPECT_EQ(platform::Format("{0:N1}", 1234.56), "1\u00A0234,6");
}

}  // namespace
