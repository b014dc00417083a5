/*
 * Replaces CRandom's byte source with known bytes, so that each result can be worked out by hand.
 * The tests go from the buffer and the decoding of a word to ranges and chances, which are
 * computed from those draws. Setting a source also discards what is left in the buffer: the loops
 * rely on it, since each case expects its own bytes at the very next draw.
 */
#include "common/runtime/CRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

using common::CRandom;

// Every refill writes `draws` into the buffer as little-endian words (zeros after them).
void InjectDraws(std::vector<std::uint32_t> draws) {
  CRandom::SetByteSource([draws = std::move(draws)](std::span<std::uint8_t> bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    // The second condition stops before a word that would not fit whole into the buffer.
    for (std::size_t i = 0; i < draws.size() && 4 * i + 3 < bytes.size(); ++i) {
      for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(draws[i] >> (8 * b));
    }
  });
}

TEST(CRandom, OneBufferServes256DrawsAndThe257thRefills) {
  int refills = 0;
  CRandom::SetByteSource([&](std::span<std::uint8_t> bytes) {
    ASSERT_EQ(bytes.size(), 1024u);
    ++refills;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      // Each word tells where it came from: the refill's number in the upper half and its index in
      // the lower, so the last word of the first refill is 1 << 16 | 255.
      const std::uint32_t word = std::uint32_t(refills) << 16 | std::uint32_t(i / 4);
      for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
  });
  // Setting the source reads nothing yet; the first draw does.
  EXPECT_EQ(refills, 0);
  EXPECT_EQ(CRandom::GetRandom(), 1 << 16);
  // Uses up draws 2 to 255, which leaves index 255 for the next one.
  for (int draw = 2; draw < 256; ++draw) CRandom::GetRandom();
  EXPECT_EQ(CRandom::GetRandom(), 1 << 16 | 255);
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(CRandom::GetRandom(), 2 << 16);
  EXPECT_EQ(refills, 2);
}

TEST(CRandom, ReadsLittleEndianWordsWithoutTheSignBit) {
  // The first byte is the lowest. In the last case the word is 0xF8563412, and clearing its top
  // bit gives 0x78563412.
  const struct {
    std::array<std::uint8_t, 4> bytes;
    int value;
  } cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF}, 2147483647},
      {{0x04, 0x03, 0x02, 0x01}, 0x01020304},
      {{0x00, 0x00, 0x00, 0x80}, 0},
      {{0x12, 0x34, 0x56, 0xF8}, 0x78563412},
  };
  for (const auto& c : cases) {
    CRandom::SetByteSource(
        [&](std::span<std::uint8_t> bytes) { std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin()); });
    EXPECT_EQ(CRandom::GetRandom(), c.value);
  }
}

TEST(CRandom, RangesTakeTheRemainderOfOneDraw) {
  // The result is minValue + draw % (maxValue - minValue): for 7 in -10 ... -5 that is -10 + 7 % 5
  // = -8. The upper bound is exclusive, so 5 ... 6 can only give 5.
  const struct {
    std::uint32_t draw;
    int minValue;
    int maxValue;
    int result;
  } cases[] = {
      {7, 3, 8, 5}, {7, -10, -5, -8}, {100, 0, 101, 100}, {0x7FFFFFFF, 0, 2, 1}, {12, 5, 6, 5},
  };
  for (const auto& c : cases) {
    InjectDraws({c.draw});
    EXPECT_EQ(CRandom::GetRandom(c.minValue, c.maxValue), c.result) << c.minValue << " ... " << c.maxValue;
  }
  InjectDraws({7, 7});
  EXPECT_EQ(CRandom::GetRandom(5), 2);
  // A remainder takes the sign of the dividend, so 7 % -5 is 2 as well.
  EXPECT_EQ(CRandom::GetRandom(-5), 2);
}

TEST(CRandom, EmptyAndReversedRangesThrow) {
  InjectDraws({});
  EXPECT_THROW(CRandom::GetRandom(6, 5), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(CRandom::GetRandom(5, 5), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(CRandom::GetRandom(INT_MIN, INT_MIN), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(CRandom::GetRandom(0), platform::ArgumentOutOfRangeException);
}

TEST(CRandom, RangesWiderThanOneDrawStayInBoundsAndReachTheTop) {
  // The smallest and the largest draw, filling the whole buffer, because a wide range takes more
  // than one.
  for (const std::uint32_t word : {0u, 0x7FFFFFFFu}) {
    InjectDraws(std::vector<std::uint32_t>(256, word));
    EXPECT_LT(CRandom::GetRandom(INT_MIN, INT_MAX), INT_MAX);
    // The span of 4,000,000,000 is more than the 2^31 values of a single draw.
    const int wide = CRandom::GetRandom(-2000000000, 2000000000);
    EXPECT_GE(wide, -2000000000);
    EXPECT_LT(wide, 2000000000);
  }
  // Two draws make one number below 2^62: here 1 * 2^31 + (2^31 - 2) = 2^32 - 2, the last of
  // the range's 2^32 - 1 values.
  InjectDraws({1, 0x7FFFFFFE});
  EXPECT_EQ(CRandom::GetRandom(INT_MIN, INT_MAX), INT_MAX - 1);
}

template <class T>
struct ChanceCase {
  std::uint32_t draw;
  T chance;
  bool result;
};

template <class T, std::size_t N>
void ExpectChances(const ChanceCase<T> (&cases)[N]) {
  for (const ChanceCase<T>& c : cases) {
    InjectDraws({c.draw});
    EXPECT_EQ(CRandom::Chance(c.chance), c.result) << c.chance << " drawing " << c.draw;
  }
}

TEST(CRandom, ChanceDrawsOneOf101Outcomes) {
  // The draw modulo 101 is compared with the chance: true when it is smaller. A chance of 100
  // therefore still fails on a draw of 100, and only 101 succeeds on it.
  const ChanceCase<int> cases[] = {
      {0, 0, false},   {0, -5, false}, {100, 101, true}, {100, 100, false},
      {99, 100, true}, {49, 50, true}, {50, 50, false},
  };
  ExpectChances(cases);
}

TEST(CRandom, ChanceOfAFractionTruncatesItsPercentage) {
  // 0.999 becomes 99 and 0.004 becomes 0. Values too large for an int still have to count as
  // certain or impossible, and NaN as impossible.
  const ChanceCase<float> cases[] = {
      {49, 0.5f, true},   {50, 0.5f, false},  {98, 0.999f, true}, {99, 0.999f, false},
      {0, 0.004f, false}, {100, 1e30f, true}, {0, -1e30f, false}, {0, std::nanf(""), false},
  };
  ExpectChances(cases);
}

}  // namespace
