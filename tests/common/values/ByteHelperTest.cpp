/*
 * Checks that joining keeps the order of the arrays and their bytes, that empty arrays add
 * nothing, and that no arrays give an empty result.
 */
#include "common/values/ByteHelper.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteHelper, JoinPutsTheArraysOneAfterAnother) {
  EXPECT_EQ(common::ByteHelper::Join({{1, 2}, {}, {3}}), (Bytes{1, 2, 3}));
  EXPECT_EQ(common::ByteHelper::Join({{}, {0xFF}, {0, 0}}), (Bytes{0xFF, 0, 0}));
  EXPECT_TRUE(common::ByteHelper::Join({}).empty());
  EXPECT_TRUE(common::ByteHelper::Join({{}, {}}).empty());
}

}  // namespace
