/*
 * Checks a helper that tests a condition, sleeps and tests again until the condition holds or a
 * time budget is spent, together with helpers that turn exceptions into a result and pick the
 * smaller of two values. Time comes from a manual clock that moves through sleeps and explicit
 * advances, so the tests need no real waiting and can compare the exact moments of polling.
 */
#include "common/tasks/Executor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/time/ManualWallClock.h"

namespace {

using namespace std::chrono_literals;
using common::Executor;
using platform::TimeSpan;

// One unit of TimeSpan. The expected times below count on the manual clock moving by this much
// over a sleep of 0.
constexpr TimeSpan Tick{1};

// A condition that never holds and notes the clock's time at every test.
struct FailingProbe {
  platform::ManualWallClock& clock;
  std::vector<TimeSpan>& tests;
  bool operator()() const {
    tests.push_back(clock.Now());
    return false;
  }
};

TEST(Executor, SpinWaitOfAConditionAlreadyTrueReturnsAtOnce) {
  platform::ManualWallClock clock;
  int tests = 0;
  EXPECT_TRUE(Executor::SpinWait([&] { return ++tests > 0; }, 3s, 1s, clock));
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(clock.SleepCount(), 0);
}

struct BudgetCase {
  TimeSpan timeout;
  TimeSpan pollingInterval;
  // The clock readings at which the condition is tested, the last one being the test before giving
  // up.
  std::vector<TimeSpan> testTimes;
};

TEST(Executor, SpinWaitPollsUntilTheBudgetIsSpent) {
  // With exactly zero time left it sleeps 0 and tests once more before giving up.
  const BudgetCase cases[] = {
      {3s, 1s, {0s, 1s, 2s, 3s, 3s + Tick}},
      {2500ms, 1s, {0s, 1s, 2s, 2500ms, 2500ms + Tick}},
      {300ms, 1s, {0s, 300ms, 300ms + Tick}},
      {0s, 1s, {0s, Tick}},
  };
  // The second case shows a sleep cut short: after the test at 2 s only 500 ms are left, less than
  // the interval of 1 s, so the next test comes at 2500 ms. Even a budget of 0 gives two tests.
  for (const BudgetCase& c : cases) {
    platform::ManualWallClock clock;
    std::vector<TimeSpan> tests;
    EXPECT_FALSE(Executor::SpinWait(FailingProbe{clock, tests}, c.timeout, c.pollingInterval, clock));
    EXPECT_EQ(tests, c.testTimes) << "budget " << c.timeout.count();
  }
}

TEST(Executor, WaitForStopsTestingOnceTheConditionHolds) {
  platform::ManualWallClock clock;
  int tests = 0;
  Executor executor(10s, 1s, clock);
  executor.WaitFor([&] { return ++tests == 3; });
  EXPECT_TRUE(executor.IsSatisfied());
  EXPECT_EQ(tests, 3);
  // The tests fall at 0, 1 and 2 s, and no sleep follows the one that holds.
  EXPECT_EQ(clock.Now(), 2s);
  EXPECT_NO_THROW(executor.EnsureSatisfied("unused"));
}

TEST(Executor, AfterATimeOutChainedWaitsAreSkippedAndEnsureSatisfiedThrows) {
  platform::ManualWallClock clock;
  std::vector<TimeSpan> tests;
  bool secondTested = false;
  Executor executor(2s, 1s, clock);
  // The first wait uses up the 2 s. The second must then return without calling its condition,
  // which would set secondTested.
  executor.WaitFor(FailingProbe{clock, tests}).WaitFor([&] { return secondTested = true; });
  EXPECT_FALSE(executor.IsSatisfied());
  EXPECT_FALSE(secondTested);
  try {
    executor.EnsureSatisfied("Server did not answer");
    FAIL() << "no time-out reported";
  } catch (const platform::TimeoutException& error) {
    EXPECT_STREQ(error.what(), "Server did not answer");
  }
  try {
    executor.EnsureSatisfied();
    FAIL() << "no time-out reported";
  } catch (const platform::TimeoutException& error) {
    EXPECT_STREQ(error.what(), "The operation has timed out.");
  }
}

TEST(Executor, TheBudgetRunsFromCreationAndIsSharedByAllWaits) {
  platform::ManualWallClock clock;
  Executor executor(2s, 1s, clock);
  clock.Advance(500ms);
  // The 500 ms before the first wait count too. Tests at 500 and 1500 ms leave 500 ms of the 2 s
  // budget for the next wait.
  executor.WaitFor([&] { return clock.Now() >= 1500ms; });
  EXPECT_TRUE(executor.IsSatisfied());
  std::vector<TimeSpan> tests;
  executor.WaitFor(FailingProbe{clock, tests});
  EXPECT_FALSE(executor.IsSatisfied());
  EXPECT_EQ(tests, (std::vector<TimeSpan>{1500ms, 2s, 2s + Tick}));
}

TEST(Executor, AConditionThatThrowsEndsTheWait) {
  platform::ManualWallClock clock;
  Executor executor(5s, 1s, clock);
  // The return type has to be written out, since a lambda that only throws would otherwise return
  // void and be no condition.
  EXPECT_THROW(executor.WaitFor([]() -> bool { throw platform::FormatException(); }), platform::FormatException);
}

TEST(Executor, TryTurnsAnythingThrownIntoFalse) {
  // Starts out set, so that the next call shows a success clearing what an earlier failure left.
  std::exception_ptr caught = std::make_exception_ptr(std::runtime_error("stale"));
  EXPECT_TRUE(Executor::Try([] {}, caught));
  EXPECT_EQ(caught, nullptr);

  EXPECT_FALSE(Executor::Try([] { throw platform::ArgumentException("bad"); }, caught));
  ASSERT_NE(caught, nullptr);
  try {
    std::rethrow_exception(caught);
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "bad");
  }

  // An int does not derive from std::exception, so Try has to catch more than that. The place for
  // the exception may be left out.
  EXPECT_FALSE(Executor::Try([] { throw 42; }));
  EXPECT_TRUE(Executor::Try([] {}));
}

TEST(Executor, MakeTryRetriesAnActionUntilItStopsThrowing) {
  platform::ManualWallClock clock;
  int attempts = 0;
  const auto connect = [&] {
    if (++attempts < 3) throw platform::IOException();
  };
  // The wrapped action counts as false while it throws: it fails at 0 and 1 s and goes through at
  // 2 s.
  EXPECT_TRUE(Executor::SpinWait(Executor::MakeTry(connect), 10s, 1s, clock));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(clock.Now(), 2s);
}

TEST(Executor, MinGivesTheRightOperandOnATie) {
  struct Ranked {
    int rank;
    char name;
    bool operator<(const Ranked& other) const { return rank < other.rank; }
  };
  // The left operand wins only if it is strictly less. std::min returns the left one on a tie and
  // so cannot take its place.
  EXPECT_EQ(Executor::Min(Ranked{1, 'a'}, Ranked{1, 'b'}).name, 'b');
  EXPECT_EQ(Executor::Min(Ranked{1, 'a'}, Ranked{2, 'b'}).name, 'a');
  EXPECT_EQ(Executor::Min(Ranked{3, 'a'}, Ranked{2, 'b'}).name, 'b');
  EXPECT_EQ(Executor::Min(TimeSpan(-5), TimeSpan(1s)), TimeSpan(-5));
}

}  // namespace
