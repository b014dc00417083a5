/*
 * Checks colours made from hexadecimal text and from integer channels. Both ways divide by 255,
 * but text must be exactly six digits with at most one leading #, while integers outside 0 to 255
 * are accepted.
 */
#include "common/values/ColorHelper.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace {

using common::ColorHelper;
using platform::Color;

TEST(ColorHelper, ReadsSixHexadecimalDigits) {
  const Color orange(1, 128 / 255.0f, 0, 1);
  EXPECT_EQ(ColorHelper::GetColor("#FF8000"), orange);
  EXPECT_EQ(ColorHelper::GetColor("ff8000"), orange);
  EXPECT_EQ(ColorHelper::GetColor("#000000"), Color(0, 0, 0, 1));
  EXPECT_EQ(ColorHelper::GetColor("aBcDeF"), Color(0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1));
}

TEST(ColorHelper, RejectsAnyOtherText) {
  for (const char* text :
       {"#FF800", "FF80001", "", "#", "##FF8000", "GG8000", " FF8000", "FF8000\n", "#FF 800", "0xFF80"}) {
    EXPECT_THROW(ColorHelper::GetColor(text), platform::ArgumentOutOfRangeException) << '"' << text << '"';
  }
}

TEST(ColorHelper, DividesIntegerChannelsWithoutClamping) {
  EXPECT_EQ(ColorHelper::GetColor(255, 128, 0), Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(ColorHelper::GetColor(0, 51, 255, 102), Color(0, 0.2f, 1, 0.4f));
  // 510 / 255 = 2 and -255 / 255 = -1 stay as they are. The fourth argument is the alpha, which is
  // 1 when left out.
  EXPECT_EQ(ColorHelper::GetColor(510, -255, 0, 0), Color(2, -1, 0, 0));
}

}  // namespace
