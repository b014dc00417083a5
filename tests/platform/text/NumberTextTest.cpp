/*
 * Checks how numbers are turned into text and read back under different cultures. Formatting is
 * covered by tables: the general form with a given number of significant digits, then the standard
 * formats chosen by a letter and an optional precision. Parsing gives an empty result for text
 * that is not a number, whereas a bad format throws. The last test checks which culture belongs to
 * a system language and needs a fresh process, as it looks at the culture that is current before
 * anything changes it.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/Exceptions.h"
#include "tests/support/FreshProcess.h"

namespace {

using platform::Culture;
using platform::GeneralNumberText;

struct GeneralCase {
  double value;
  int digits;
  const char* text;
};

TEST(NumberText, GeneralForm) {
  // The plain form is used while the decimal exponent is above -5 and below the number of digits:
  // with 15 digits 1e14 is written out and 1e15 becomes "1E+15", and 123456789 with 7 digits has
  // exponent 8 and becomes "1.234568E+08". The exponent has at least two digits, and negative zero
  // loses its sign.
  const GeneralCase cases[] = {
      {0, 15, "0"},
      {57, 15, "57"},
      {0.5, 15, "0.5"},
      {0.1, 15, "0.1"},
      {1e16, 15, "1E+16"},
      {1e15, 15, "1E+15"},
      {1e14, 15, "100000000000000"},
      {0.0001, 15, "0.0001"},
      {0.00001, 15, "1E-05"},
      {-2.5, 15, "-2.5"},
      {1.0 / 3, 15, "0.333333333333333"},
      {123456789, 7, "1.234568E+08"},
      {0.1f, 7, "0.1"},
      {2147483648.0, 15, "2147483648"},
      {1.5e-300, 15, "1.5E-300"},
      {-0.0, 15, "0"},
      {std::numeric_limits<double>::quiet_NaN(), 15, "NaN"},
      {std::numeric_limits<double>::infinity(), 15, "Infinity"},
      {-std::numeric_limits<double>::infinity(), 15, "-Infinity"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(GeneralNumberText(c.value, c.digits), c.text) << c.value;
}

// printf rounds an exact tie to even; the digits here round half away from zero, and only a
// true tie rounds up: a value a little below one, whose next digit prints as 5, rounds down.
TEST(NumberText, TiesRoundHalfAwayFromZero) {
  // 10000005 cut to 7 digits is an exact tie: to even it would give "1E+07", away from zero it
  // gives "1.000001E+07". In 9999999.5 the carry runs through all digits and raises the exponent
  // to 7, which also switches the form.
  const GeneralCase general[] = {
      {10000005, 7, "1.000001E+07"},
      {-10000005, 7, "-1.000001E+07"},
      {685706251061356.5, 15, "685706251061357"},
      {0.125, 2, "0.13"},
      {9999999.5, 7, "1E+07"},
      {0.1234567890123455, 15, "0.123456789012345"},
      {1286.475277370595, 15, "1286.47527737059"},
  };
  for (const GeneralCase& c : general) EXPECT_EQ(GeneralNumberText(c.value, c.digits), c.text) << c.text;
  // A float gets 7 significant digits without asking. This value is exact as a float, so the tie
  // is still a tie.
  EXPECT_EQ(platform::GeneralText(10000005.0f), "1.000001E+07");
  EXPECT_EQ(platform::FormatNumber(10000005.0f, "G", Culture::English()), "1.000001E+07");
  EXPECT_EQ(platform::FormatNumber(685706251061356.5, "F0", Culture::English()), "685706251061357");
  EXPECT_EQ(platform::FormatNumber(685706251061356.5, "N0", Culture::English()), "685,706,251,061,357");
  EXPECT_EQ(platform::FormatNumber(685706251061356.5, "N0", Culture::Invariant()), "685706251061357");
}

TEST(NumberText, GeneralFormFollowsTheCulture) {
  EXPECT_EQ(GeneralNumberText(2.5, 15, Culture::Russian()), "2,5");
  EXPECT_EQ(GeneralNumberText(1234567.5, 15, Culture::English()), "1234567.5");
}

TEST(NumberText, ParsesCultureNumbers) {
  // Without a culture the point is the decimal sign and white space around the number is accepted;
  // "2,5" then gives no result instead of 2 or 25.
  EXPECT_EQ(platform::ParseDouble(" -1.5e3 "), -1500.0);
  EXPECT_EQ(platform::ParseDouble("1,234.5", Culture::English()), 1234.5);
  EXPECT_EQ(platform::ParseDouble("2,5", Culture::Russian()), 2.5);
  EXPECT_FALSE(platform::ParseDouble("2,5"));
  EXPECT_FALSE(platform::ParseDouble("abc"));
  EXPECT_FALSE(platform::ParseDouble("1e"));
  // NaN is not equal to itself, so a plain comparison could not test this.
  EXPECT_TRUE(std::isnan(*platform::ParseDouble("NaN")));
  // A number too large for the type becomes infinity and one too small becomes zero; neither
  // counts as a failed parse.
  EXPECT_EQ(platform::ParseFloat("1e40"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(platform::ParseDouble("-1e-400"), 0.0);
}

TEST(NumberText, ParsesIntegersWithinRange) {
  EXPECT_EQ(platform::ParseInt32(" +42 "), 42);
  // The lowest 32-bit value is accepted, and one more than the highest, 2147483647, is refused.
  EXPECT_EQ(platform::ParseInt32("-2147483648"), -2147483648LL);
  EXPECT_FALSE(platform::ParseInt32("2147483648"));
  EXPECT_FALSE(platform::ParseInt32("4x"));
  EXPECT_FALSE(platform::ParseInt32("++4"));
  EXPECT_FALSE(platform::ParseInt32("+-5"));
  EXPECT_FALSE(platform::ParseInt32("-+5"));
  EXPECT_FALSE(platform::ParseInt32("+"));
  EXPECT_EQ(platform::ParseInt64("9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(platform::ParseInt64(" -0 "), 0);
}

TEST(NumberText, TellsANumberOutOfRangeFromTextThatIsNone) {
  // Only the form is tested, not the size: these count as integers although three of them overflow
  // a 32-bit or 64-bit type. One sign and outer spaces are allowed, but at least one digit is
  // required.
  for (const char* number : {"2147483648", " -99999999999999999999 ", "+9223372036854775808", "007"}) {
    EXPECT_TRUE(platform::IsIntegerText(number)) << number;
  }
  for (const char* text : {"", " ", "+", "-", "+-5", "--5", "4x", "1.0", "1e3", "5 5"}) {
    EXPECT_FALSE(platform::IsIntegerText(text)) << '"' << text << '"';
  }
}

}  // namespace

namespace {

struct FormatCase {
  double value;
  const char* format;
  const char* text;
};

TEST(NumberText, StandardFormatsOfDoubles) {
  // Rounding may change more than the last digit: 999.996 with N2 carries into a new group, and 95
  // with G1 becomes "1E+02". A result of zero has no minus sign, as with -0.001 and F2. Past the
  // 15 digits a double is given by default come zeros, so 0.1 with F20 does not show its binary
  // error, while G17 asks for more digits and does.
  const FormatCase cases[] = {
      {0, "N0", "0"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {-1234567, "N0", "-1,234,567"},
      {0.5, "N0", "1"},
      {-0.5, "N0", "-1"},
      {2.5, "F0", "3"},
      {0.125, "F2", "0.13"},
      {-0.001, "F2", "0.00"},
      {999.996, "N2", "1,000.00"},
      {0.006, "F2", "0.01"},
      {1e-10, "F3", "0.000"},
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {0.1, "F20", "0.10000000000000000000"},
      {1.0 / 3, "G", "0.333333333333333"},
      {1.0 / 3, "G17", "0.33333333333333331"},
      {123456, "G2", "1.2E+05"},
      {0.00001234, "G3", "1.23E-05"},
      {2.5, "G1", "3"},
      {95, "G1", "1E+02"},
      {1.5, "", "1.5"},
      {1.5, "g0", "1.5"},
      {-0.0, "G", "0"},
      {-0.0, "N1", "0.0"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(platform::FormatNumber(c.value, c.format, Culture::English()), c.text) << c.value << " " << c.format;
  }
}

TEST(NumberText, StandardFormatsOfIntegersAndFloats) {
  // The magnitude of INT64_MIN is one more than an int64_t can hold, so negating it in that type
  // would overflow.
  EXPECT_EQ(platform::FormatNumber(INT64_MIN, "N0", Culture::English()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(platform::FormatNumber(UINT64_MAX, "G", Culture::English()), "18446744073709551615");
  EXPECT_EQ(platform::FormatNumber(std::int64_t{12345}, "G2", Culture::English()), "1.2E+04");
  EXPECT_EQ(platform::FormatNumber(std::int64_t{-7}, "D3", Culture::English()), "-007");
  EXPECT_EQ(platform::FormatNumber(std::int64_t{7}, "F", Culture::English()), "7.00");
  EXPECT_EQ(platform::FormatNumber(0.1f, "F10", Culture::English()), "0.1000000000");
  // A float cannot hold 16777217 and stores 16777216; its 7 significant digits are 1677722, and
  // the last place is filled with a zero.
  EXPECT_EQ(platform::FormatNumber(16777217.0f, "N0", Culture::English()), "16,777,220");
  EXPECT_EQ(platform::FormatNumber(std::numeric_limits<double>::infinity(), "N0", Culture::English()), "Infinity");
  // D is refused for a floating-point value even when it is whole, and E is not among the
  // supported letters.
  EXPECT_THROW(platform::FormatNumber(2.0, "D", Culture::English()), platform::FormatException);
  EXPECT_THROW(platform::FormatNumber(std::int64_t{2}, "E", Culture::English()), platform::FormatException);
  EXPECT_THROW(platform::FormatNumber(std::int64_t{2}, "N 2", Culture::English()), platform::FormatException);
}

TEST(Culture, FollowsTheSystemLanguage) {
  if (!gptest::InAFreshProcess()) return;
  using platform::SystemLanguage;
  // Addresses are compared, so ForLanguage must return the shared culture object itself and not an
  // equal copy.
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::Russian), &Culture::Russian());
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::Ukrainian), &Culture::Russian());
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::Belarusian), &Culture::Russian());
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::English), &Culture::English());
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::Portuguese), &Culture::English());
  EXPECT_EQ(&Culture::ForLanguage(SystemLanguage::Unknown), &Culture::Invariant());
  EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
}

}  // namespace
