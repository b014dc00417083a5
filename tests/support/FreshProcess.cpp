/*
 * Decides between running a test body here and running that one test in a child process, whose
 * exit code and output become expectations of the calling test.
 */
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"

namespace gptest {

bool InAFreshProcess() {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  // The child's filter selects one test, so the child returns here and starts no further process.
  if (unit.test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1) return true;
  const testing::TestInfo& test = *unit.current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name();
  const ProcessResult result = RunProcess({"/proc/self/exe", "--gtest_filter=" + name, "--gtest_color=no"});
  EXPECT_EQ(result.exitCode, 0) << name << " in a fresh process:\n" << result.out << result.err;
  // A filter that matches nothing can also exit with 0, so the summary line is checked too.
  EXPECT_NE(result.out.find("[  PASSED  ] 1 test."), std::string::npos) << name << " did not run:\n" << result.out;
  return false;
}

}  // namespace gptest
