/*
 * Checks wrappers that remember what a function returned. Without arguments the first result that
 * is not nothing is kept; with one argument a result is kept per argument, nothing included. With
 * two arguments the key is made from the hash codes alone, so different pairs can share one
 * result, and the fast form shares more of them. Counters in the wrapped functions tell a kept
 * result from a new one.
 */
#include "common/tasks/Memoizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/kinds/BallId.h"
#include "platform/base/Exceptions.h"

namespace {

using common::Memoizer;

TEST(Memoizer, NoArgumentFormKeepsTheFirstResult) {
  int calls = 0;
  // The result is 0 on any call, so only the counter shows a second run; it also proves that 0
  // counts as a result and not as nothing.
  const auto answer = Memoizer::Memoize([&] { return ++calls * 0; });
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(calls, 1);
}

// Calls a memoized function whose wrapped function returns `nothing` twice and then
// `something`, and reports how often the wrapped function ran over five calls.
template <class R>
int CallsOverFiveCalls(R nothing, R something) {
  int calls = 0;
  // Runs 1 and 2 return nothing and are not kept. Run 3 is, so calls 4 and 5 no longer reach the
  // function and the count ends at 3.
  const auto memoized = Memoizer::Memoize([&]() -> R { return ++calls <= 2 ? nothing : something; });
  for (int i = 0; i < 4; ++i) memoized();
  EXPECT_EQ(memoized(), something);
  return calls;
}

TEST(Memoizer, NoArgumentFormCallsAgainWhileTheResultIsNothing) {
  static int target = 7;
  EXPECT_EQ(CallsOverFiveCalls<std::optional<int>>(std::nullopt, 7), 3);
  EXPECT_EQ(CallsOverFiveCalls<int*>(nullptr, &target), 3);
  EXPECT_EQ(CallsOverFiveCalls<std::shared_ptr<int>>(nullptr, std::make_shared<int>(7)), 3);
}

TEST(Memoizer, OneArgumentFormIsKeyedByTheArgument) {
  int calls = 0;
  const auto length = Memoizer::Memoize([&](const std::string& text) {
    ++calls;
    return text.size();
  });
  EXPECT_EQ(length("panda"), 5u);
  EXPECT_EQ(length("bamboo"), 6u);
  // This string is put together anew, so the entry must be found by content and not by object.
  EXPECT_EQ(length(std::string("pan") + "da"), 5u);
  EXPECT_EQ(calls, 2);
}

TEST(Memoizer, OneArgumentFormKeepsAResultOfNothing) {
  int calls = 0;
  const auto find = Memoizer::Memoize([&](int key) -> std::optional<int> {
    ++calls;
    return key > 0 ? std::optional<int>(key) : std::nullopt;
  });
  EXPECT_EQ(find(-1), std::nullopt);
  EXPECT_EQ(find(-1), std::nullopt);
  EXPECT_EQ(calls, 1);
}

TEST(Memoizer, OneArgumentFormRejectsAMissingArgument) {
  int calls = 0;
  const auto byPointer = Memoizer::Memoize([&](std::shared_ptr<int> value) { return ++calls + *value; });
  const auto byOptional = Memoizer::Memoize([&](std::optional<int> value) { return ++calls + *value; });
  EXPECT_THROW(byPointer(nullptr), platform::ArgumentNullException);
  EXPECT_THROW(byOptional(std::nullopt), platform::ArgumentNullException);
  // A missing argument is refused before the wrapped function runs, which would otherwise
  // dereference it.
  EXPECT_EQ(calls, 0);
}

TEST(Memoizer, AFailingCallIsNotKept) {
  int calls = 0;
  const auto flaky = Memoizer::Memoize([&](int value) {
    if (++calls == 1) throw platform::IOException();
    return value;
  });
  // The exception reaches the caller and leaves no entry for 4, so the next call runs the function
  // again.
  EXPECT_THROW(flaky(4), platform::IOException);
  EXPECT_EQ(flaky(4), 4);
  EXPECT_EQ(calls, 2);
}

TEST(Memoizer, HashCodesOfIntegersAreTheirOwnValue) {
  EXPECT_EQ(Memoizer::HashCode(42), 42);
  EXPECT_EQ(Memoizer::HashCode(-1), -1);
  // The 32 bits are kept and read as a signed number, so all ones become -1.
  EXPECT_EQ(Memoizer::HashCode(std::uint32_t(0xFFFFFFFF)), -1);
  // A 64-bit value is folded by XOR of its halves: 5 ^ 3 = 6. The halves of -1 are equal and give
  // 0; those of -2 differ in the last bit and give 1.
  EXPECT_EQ(Memoizer::HashCode(std::int64_t(5) << 32 | 3), 6);
  EXPECT_EQ(Memoizer::HashCode(std::int64_t(-1)), 0);
  EXPECT_EQ(Memoizer::HashCode(std::int64_t(-2)), 1);
  EXPECT_EQ(Memoizer::HashCode(game::BallId::Rugby), 13);
  EXPECT_EQ(Memoizer::HashCode(true), 1);
  EXPECT_EQ(Memoizer::HashCode(std::string("panda")), Memoizer::HashCode(std::string("pan") + "da"));
}

TEST(Memoizer, TextKeysSeparateTheTwoHashCodes) {
  int calls = 0;
  const auto add = Memoizer::Memoize([&](int a, int b) {
    ++calls;
    return a + b;
  });
  EXPECT_EQ(add(1, 1000), 1001);
  EXPECT_EQ(add(2, 0), 2);
  // Without a separator, (12, 3) and (1, 23) would both have the key 123 and the second would
  // wrongly return 15.
  EXPECT_EQ(add(12, 3), 15);
  EXPECT_EQ(add(1, 23), 24);
  EXPECT_EQ(add(1, 1000), 1001);
  EXPECT_EQ(calls, 4);
}

TEST(Memoizer, TextKeysSharePairsWithEqualHashCodes) {
  const auto add = Memoizer::Memoize([](std::int64_t a, std::int64_t b) { return a + b; });
  EXPECT_EQ(add(0, 5), 5);
  // 2^32 + 1 folds to 1 ^ 1 = 0, the hash code of 0.
  EXPECT_EQ(add((std::int64_t(1) << 32) + 1, 5), 5);
}

TEST(Memoizer, FastKeysShareMorePairs) {
  const auto add = Memoizer::MemoizeFast([](int a, int b) { return a + b; });
  EXPECT_EQ(add(1, 1000), 1001);
  // The key is a * 1000 + b, so both pairs have the key 2000 and the kept 1001 comes back instead
  // of 2. The fast form fits only arguments whose keys cannot meet.
  EXPECT_EQ(add(2, 0), 1001);
  // The key wraps in 32 bits: INT_MAX * 1000 is -1000 there, the key of (-1, 0).
  EXPECT_EQ(add(INT_MAX, 0), INT_MAX);
  EXPECT_EQ(add(-1, 0), INT_MAX);
  EXPECT_EQ(add(0, -1000), INT_MAX);
}

TEST(Memoizer, TwoArgumentFormsRejectAMissingArgument) {
  int calls = 0;
  const auto sum = [&](std::shared_ptr<int> a, std::shared_ptr<int> b) { return ++calls + *a + *b; };
  const auto one = std::make_shared<int>(1);
  // The braced list needs both forms to return the same type. A null here gives
  // NullReferenceException, unlike the ArgumentNullException of the one-argument form.
  for (const auto& memoized : {Memoizer::Memoize(sum), Memoizer::MemoizeFast(sum)}) {
    EXPECT_THROW(memoized(nullptr, one), platform::NullReferenceException);
    EXPECT_THROW(memoized(one, nullptr), platform::NullReferenceException);
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
