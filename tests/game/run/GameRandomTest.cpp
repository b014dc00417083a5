/*
 * Checks that a seeded random source repeats its draws, and that both forms of Between, whole and
 * fractional, keep to closed bounds and reject a reversed pair. The sequences compared by seed
 * each come from a fresh world, so that only the seed can make them agree.
 */
#include "game/run/GameRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/base/Exceptions.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::GameRandom;

std::vector<float> Draws(std::uint64_t seed) {
  gptest::HeadlessWorld world;
  GameRandom& random = GameRandom::Of(world.scene);
  random.Seed(seed);
  std::vector<float> draws;
  // Alternating the integer and float overloads covers both in one sequence of 100 values.
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(random.Between(0, 299)));
    draws.push_back(random.Between(2.0f, 3.0f));
  }
  return draws;
}

TEST(GameRandom, TheSameSeedReplaysTheSameDraws) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(GameRandom, DrawsStayWithinBothBoundsAndReachThem) {
  gptest::HeadlessWorld world;
  GameRandom& random = GameRandom::Of(world.scene);
  random.Seed(7);
  std::set<int> sides;
  for (int i = 0; i < 100; ++i) sides.insert(random.Between(0, 1));
  EXPECT_EQ(sides, (std::set<int>{0, 1}));
  for (int i = 0; i < 1000; ++i) {
    const float delay = random.Between(0.25f, 0.375f);
    ASSERT_GE(delay, 0.25f);
    ASSERT_LE(delay, 0.375f);
  }
  // Equal bounds are a valid range of one value; only a minimum above the maximum throws.
  EXPECT_EQ(random.Between(5, 5), 5);
  EXPECT_EQ(random.Between(1.5f, 1.5f), 1.5f);
  EXPECT_THROW(random.Between(6, 5), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(random.Between(1.0f, 0.5f), platform::ArgumentOutOfRangeException);
}

}  // namespace
