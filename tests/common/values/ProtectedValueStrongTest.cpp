/*
 * Checks a value that is kept as text: constructors write numbers, truth values, dates and strings
 * into it, and getters parse that text when asked. Equality therefore compares texts, while
 * arithmetic and ordering go through doubles. Text that does not parse as the wanted type throws
 * instead of giving a default. The current culture governs both the writing and the parsing of
 * numbers.
 */
#include "common/values/ProtectedValueStrong.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Exceptions.h"
#include "platform/text/Culture.h"
#include "tests/support/CultureScope.h"

namespace {

using common::ProtectedValueStrong;

TEST(ProtectedValueStrong, HoldsTheTextFormOfItsValue) {
  const struct {
    ProtectedValueStrong value;
    const char* text;
  } cases[] = {
      {42, "42"},     {std::int64_t{-5000000000}, "-5000000000"},
      {true, "True"}, {2.5, "2.5"},
      {0.1f, "0.1"},  {1e16, "1E+16"},
      {"2.0", "2.0"}, {platform::DateTime(99), "99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.String(), c.text);
    EXPECT_EQ(c.value.ToJson(), platform::JsonNode(c.text));
    EXPECT_EQ(ProtectedValueStrong::FromJson(c.value.ToJson()), c.value);
  }
  EXPECT_EQ(ProtectedValueStrong(1), ProtectedValueStrong(1.0));
  EXPECT_NE(ProtectedValueStrong(2), ProtectedValueStrong("2.0"));
  EXPECT_THROW(ProtectedValueStrong::FromJson(nullptr), platform::ArgumentNullException);
  EXPECT_THROW(ProtectedValueStrong::FromJson(platform::JsonNode::MakeArray()), platform::FormatException);
}

TEST(ProtectedValueStrong, GettersParseTheText) {
  // Rounds down, not to the nearest: 2.7 gives 2 and -2.5 gives -3.
  EXPECT_EQ(ProtectedValueStrong(2.7).Round(), 2);
  EXPECT_EQ(ProtectedValueStrong(-2.5).Round(), -3);
  EXPECT_EQ(ProtectedValueStrong(std::numeric_limits<double>::quiet_NaN()).Round(), 0);
  EXPECT_TRUE(ProtectedValueStrong("tRuE").Bool());
  EXPECT_EQ(ProtectedValueStrong("-17").Int(), -17);
  EXPECT_EQ(ProtectedValueStrong(std::int64_t{1} << 40).Long(), std::int64_t{1} << 40);
  EXPECT_EQ(ProtectedValueStrong(0.25).Float(), 0.25f);
  EXPECT_EQ(ProtectedValueStrong(platform::DateTime(77)).DateTime().Ticks(), 77);
  EXPECT_THROW(ProtectedValueStrong(true).DefaultValue(), platform::FormatException);
  EXPECT_THROW(ProtectedValueStrong(2.5).Int(), platform::FormatException);
  EXPECT_THROW(ProtectedValueStrong("4294967296").Int(), platform::OverflowException);
  EXPECT_THROW(ProtectedValueStrong(1).Bool(), platform::FormatException);
}

TEST(ProtectedValueStrong, ArithmeticAndOrderingWorkOnDoubles) {
  EXPECT_EQ((ProtectedValueStrong(1) + ProtectedValueStrong(2.5)).String(), "3.5");
  EXPECT_EQ((ProtectedValueStrong(7) / ProtectedValueStrong(2)).String(), "3.5");
  EXPECT_EQ((ProtectedValueStrong(7) - ProtectedValueStrong(10)).String(), "-3");
  EXPECT_EQ((ProtectedValueStrong(1) / ProtectedValueStrong(0)).String(), "Infinity");
  // The counter goes 1, 2, 3, 2; the postfix form hands out the value from before the step.
  ProtectedValueStrong counter = 1;
  EXPECT_EQ((counter++).String(), "1");
  EXPECT_EQ((++counter).String(), "3");
  EXPECT_EQ((--counter).String(), "2");
  // Compared as numbers; as texts, 10 would come before 2.
  EXPECT_LT(ProtectedValueStrong(2), ProtectedValueStrong("10"));
  EXPECT_GE(ProtectedValueStrong(2), ProtectedValueStrong(2.0));
  EXPECT_THROW((void)(ProtectedValueStrong("a") < ProtectedValueStrong(1)), platform::FormatException);
}

TEST(ProtectedValueStrong, NumbersUseTheCurrentCulture) {
  const gptest::CultureScope culture(platform::Culture::Russian());
  const ProtectedValueStrong value = 2.5;
  EXPECT_EQ(value.String(), "2,5");
  EXPECT_EQ(value.Double(), 2.5);
  EXPECT_EQ((value * ProtectedValueStrong(3)).String(), "7,5");
  // The comma is the decimal sign here, so text with a point does not parse.
  EXPECT_THROW(ProtectedValueStrong("2.5").Double(), platform::FormatException);
}

}  // namespace
