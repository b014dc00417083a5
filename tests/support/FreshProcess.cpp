/*
 * Gives a test a process of its own by running the test binary again with a filter for that test.
 * The child comes through the same function, finds itself alone and runs the body, while the
 * parent only judges the child's exit status and output.
 */
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ChildProcess.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace gptest {
namespace {

// This process's environment without GoogleTest's sharding: a shard's index would filter the
// one test out of the child that runs it.
std::vector<std::string> EnvironmentWithoutShards() {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with("GTEST_SHARD_") || text.starts_with("GTEST_TOTAL_SHARDS=")) continue;
    entries.emplace_back(text);
  }
  return entries;
}

}  // namespace

bool InAFreshProcess() {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  // The child meets this condition, which ends the recursion; a repeated run does not, since its
  // later rounds would not be fresh.
  if (unit.test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1) return true;
  const testing::TestInfo& test = *unit.current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name();
  const ProcessResult result =
      RunProcess({"/proc/self/exe", "--gtest_filter=" + name, "--gtest_color=no"}, {}, EnvironmentWithoutShards());
  EXPECT_EQ(result.exitCode, 0) << name << " in a fresh process:\n" << result.out << result.err;
  // A filter that matches nothing can also exit with 0, so the summary must show that one test
  // passed.
  EXPECT_NE(result.out.find("[  PASSED  ] 1 test."), std::string::npos) << name << " did not run:\n" << result.out;
  return false;
}

}  // namespace gptest
