/*
 * Checks small helpers for enums, lists, numbers and scene objects, largely with tables of an
 * input and its expected result that reach the edges of the 64-bit range. The shuffle tests first
 * replace CRandom's byte source by a seeded engine, so they repeat exactly. In the scene tests
 * RunDestroys must be called before the checks that something is gone.
 */
#include "common/values/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/runtime/CRandom.h"
#include "game/kinds/BallId.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace {

namespace Extensions = common::Extensions;
using game::BallId;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

struct EnumCase {
  const char* text;
  BallId value;
};

TEST(Extensions, ToEnumReadsNamesNumbersAndCombinations) {
  // A number needs no matching name, so 99 and -7 pass. Names separated by commas give one value,
  // with or without a space after the comma; both lists here come out as Cactus.
  const EnumCase cases[] = {
      {"Rugby", BallId::Rugby},
      {"13", BallId::Rugby},
      {"  Rugby\t", BallId::Rugby},
      {"+13", BallId::Rugby},
      {"99", BallId(99)},
      {"-7", BallId(-7)},
      {"Banana, Cactus", BallId::Cactus},
      {"Beach,Cactus", BallId::Cactus},
      {"2147483647", BallId(2147483647)},
  };
  for (const EnumCase& c : cases) EXPECT_EQ(Extensions::ToEnum<BallId>(c.text), c.value) << c.text;
}

TEST(Extensions, ToEnumRejectsBadText) {
  // Case counts, a list may not end in a comma or hold an unknown name, and a number may not stand
  // in a list, although 13 alone is accepted.
  for (const char* text : {"rugby", "", "   ", "Rugby,", "Rugby, Nothing", "1x", "+-1", "+", "13, Rugby"}) {
    EXPECT_THROW(Extensions::ToEnum<BallId>(text), platform::ArgumentException) << '"' << text << '"';
  }
  // Well-formed numbers beyond 32 bits fail with a different exception from bad text; 2147483648
  // is one above the largest accepted value.
  EXPECT_THROW(Extensions::ToEnum<BallId>("2147483648"), platform::OverflowException);
  EXPECT_THROW(Extensions::ToEnum<BallId>("-99999999999999999999"), platform::OverflowException);
}

// Replaces CRandom's generator by a seeded one, so that the test sees the same draws each run.
void UseSeededBytes(unsigned seed) {
  // The lambda is mutable because the engine must carry its state from one call to the next;
  // starting afresh would give the same bytes again.
  common::CRandom::SetByteSource([engine = std::mt19937(seed)](std::span<std::uint8_t> bytes) mutable {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine());
  });
}

TEST(Extensions, ShuffleReordersTheSameListInPlace) {
  UseSeededBytes(7);
  std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h"};
  std::vector<std::string>& shuffled = Extensions::Shuffle(names);
  EXPECT_EQ(&shuffled, &names);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
  std::vector<int> empty;
  EXPECT_TRUE(Extensions::Shuffle(empty).empty());
}

TEST(Extensions, ShuffleGivesEveryOrderEqually) {
  UseSeededBytes(11);
  constexpr int Rounds = 60000;
  std::map<std::vector<int>, int> seen;
  for (int round = 0; round < Rounds; ++round) {
    // Made anew in each round, since Shuffle works in place and would otherwise start from the
    // last order.
    std::vector<int> values{1, 2, 3};
    ++seen[Extensions::Shuffle(values)];
  }
  // Three values have 3! = 6 orders. The tolerance of 500 used below is more than five standard
  // deviations.
  ASSERT_EQ(seen.size(), 6u);
  // Each order is expected 10000 times, with a standard deviation of about 91.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, Rounds / 6, 500) << order[0] << order[1] << order[2];
}

struct Marker : platform::Component {};
struct DerivedMarker : Marker {};
struct Other : platform::Component {};

TEST(Extensions, HasComponentFindsComponentsOfTheTypeUntilDestroyed) {
  platform::Scene scene;
  platform::GameObject& object = scene.CreateObject("object");
  EXPECT_FALSE(Extensions::HasComponent<Marker>(object));
  DerivedMarker& marker = object.AddComponent<DerivedMarker>();
  object.AddComponent<Other>();
  EXPECT_TRUE(Extensions::HasComponent<Marker>(object));
  EXPECT_TRUE(Extensions::HasComponent<Other>(object));
  platform::Destroy(marker);
  scene.RunDestroys();
  EXPECT_FALSE(Extensions::HasComponent<Marker>(object));
}

struct RoundCase {
  double value;
  std::int64_t rounded;
};

TEST(Extensions, RoundToLongRoundsHalfToEvenAndSaturates) {
  const double infinity = std::numeric_limits<double>::infinity();
  // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. 9223372036854774784 is the
  // largest double under 2^63 and still fits; 2^63 itself is one too many and saturates. NaN gives
  // 0.
  const RoundCase cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {-3.5, -4},
      {2.4, 2},
      {2.6, 3},
      {-2.4, -2},
      {-2.6, -3},
      {0.0, 0},
      {-0.0, 0},
      // Rounding value + 0.5 would give 1 and 2^52 + 2 for these.
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497},
      {1e30, Largest},
      {9223372036854775808.0, Largest},
      {infinity, Largest},
      {9223372036854774784.0, 9223372036854774784},
      {-9223372036854775808.0, Smallest},
      {-1e30, Smallest},
      {-infinity, Smallest},
      {std::nan(""), 0},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(Extensions::RoundToLong(c.value), c.rounded) << c.value;
}

TEST(Extensions, RoundToLongOfFloatsWidensFirst) {
  // In float arithmetic, adding 0.5 would turn 0.49999997 into 1 and 16777215 into 16777216, so
  // these two cases catch a rounding done that way.
  const struct {
    float value;
    std::int64_t rounded;
  } cases[] = {
      {0.5f, 0},
      {1.5f, 2},
      {-0.5f, 0},
      {-1.5f, -2},
      {2.5f, 2},
      {0.49999997f, 0},
      {16777215.0f, 16777215},
      {1e30f, Largest},
      {-1e30f, Smallest},
      {std::nanf(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Extensions::RoundToLong(c.value), c.rounded) << c.value;
}

TEST(Extensions, SafeSumTurnsOverflowIntoTheLargestValue) {
  // Overflow downwards gives Largest as well: Smallest + -1 does not stop at Smallest. Sums that
  // fit, such as Smallest + Largest = -1, stay exact.
  const struct {
    std::int64_t value;
    std::int64_t add;
    std::int64_t sum;
  } cases[] = {
      {-5, 3, -2},
      {Largest, 1, Largest},
      {Smallest, -1, Largest},
      {Largest, 0, Largest},
      {Smallest, 0, Smallest},
      {Smallest, Largest, -1},
      {Largest, Smallest, -1},
      {0, Smallest, Smallest},
      {-1, Smallest, Largest},
      {Largest - 1, 1, Largest},
      {Largest, Largest, Largest},
  };
  for (const auto& c : cases) EXPECT_EQ(Extensions::SafeSum(c.value, c.add), c.sum) << c.value << " + " << c.add;
}

TEST(Extensions, ToBitStringWritesBitZeroFirst) {
  EXPECT_EQ(Extensions::ToBitString({true, false, false, true}), "1001");
  // Unlike 1001, this text differs when read backwards, so it shows the order.
  EXPECT_EQ(Extensions::ToBitString({false, true, true}), "011");
  EXPECT_EQ(Extensions::ToBitString({}), "");
}

TEST(Extensions, ClearDestroysEveryChildAtTheEndOfTheFrame) {
  platform::Scene scene;
  platform::GameObject& parent = scene.CreateObject("parent");
  for (const char* name : {"a", "b", "c"}) scene.CreateObject(name, &parent.GetTransform());
  scene.CreateObject("grandchild", &parent.GetTransform().Child(0));
  scene.CreateObject("bystander");

  Extensions::Clear(parent.GetTransform());
  EXPECT_EQ(parent.GetTransform().ChildCount(), 3u);

  scene.RunDestroys();
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
  // The parent and the bystander are left: the grandchild went with its own parent.
  EXPECT_EQ(scene.Objects().size(), 2u);
  EXPECT_NE(scene.FindObject("bystander"), nullptr);
}

}  // namespace
