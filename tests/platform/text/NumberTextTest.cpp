#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Culture;
using platform::GeneralNumberText;

struct GeneralCase {
  double value;
  int digits;
  const char* text;
};

TEST(NumberText, GeneralForm) {
  const GeneralCase cases[] = {
      {0, 15, "0"},           {57, 15, "57"},         {0.5, 15, "0.5"},        {0.1, 15, "0.1"},
      {1e16, 15, "1E+16"},    {1e15, 15, "1E+15"},    {1e14, 15, "100000000000000"},
      {0.0001, 15, "0.0001"}, {0.00001, 15, "1E-05"}, {-2.5, 15, "-2.5"},      {1.0 / 3, 15, "0.333333333333333"},
      {123456789, 7, "1.234568E+08"}, {0.1f, 7, "0.1"}, {2147483648.0, 15, "2147483648"}, {1.5e-300, 15, "1.5E-300"},
      {std::numeric_limits<double>::quiet_NaN(), 15, "NaN"},
      {std::numeric_limits<double>::infinity(), 15, "Infinity"},
      {-std::numeric_limits<double>::infinity(), 15, "-Infinity"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(GeneralNumberText(c.value, c.digits), c.text) << c.value;
}

TEST(NumberText, GeneralFormFollowsTheCulture) {
  EXPECT_EQ(GeneralNumberText(2.5, 15, Culture::Russian()), "2,5");
  EXPECT_EQ(GeneralNumberText(1234567.5, 15, Culture::English()), "1234567.5");
}

TEST(NumberText, ParsesCultureNumbers) {
  EXPECT_EQ(platform::ParseDouble(" -1.5e3 "), -1500.0);
  EXPECT_EQ(platform::ParseDouble("1,234.5", Culture::English()), 1234.5);
  EXPECT_EQ(platform::ParseDouble("2,5", Culture::Russian()), 2.5);
  EXPECT_FALSE(platform::ParseDouble("2,5"));
  EXPECT_FALSE(platform::ParseDouble("abc"));
  EXPECT_FALSE(platform::ParseDouble("1e"));
  EXPECT_TRUE(std::isnan(*platform::ParseDouble("NaN")));
  EXPECT_EQ(platform::ParseFloat("1e40"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(platform::ParseDouble("-1e-400"), 0.0);
}

TEST(NumberText, ParsesIntegersWithinRange) {
  EXPECT_EQ(platform::ParseInt32(" +42 "), 42);
  EXPECT_EQ(platform::ParseInt32("-2147483648"), -2147483648LL);
  EXPECT_FALSE(platform::ParseInt32("2147483648"));
  EXPECT_FALSE(platform::ParseInt32("4x"));
  EXPECT_FALSE(platform::ParseInt32("++4"));
  EXPECT_EQ(platform::ParseInt64("9223372036854775807"), 9223372036854775807LL);
}

}  // namespace
