/*
 * Checks that a free name is the given prefix plus a time stamp, with a number added while that
 * name is taken.
 */
#include "platform/system/AsideName.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

using platform::AsideName;

TEST(AsideName, TakesTheFirstFreeNameAfterTheTimeStamp) {
  EXPECT_TRUE(std::regex_match(AsideName::TimeStamp(), std::regex(R"(\d{8}-\d{6})"))) << AsideName::TimeStamp();
  std::set<std::string> taken;
  const auto isTaken = [&taken](const std::string& name) { return taken.contains(name); };
  // Taken names stay taken whichever second the clock moves on to.
  for (int i = 0; i < 3; ++i) taken.insert(AsideName::Free("T.corrupt.", isTaken));
  ASSERT_EQ(taken.size(), 3u);
  for (const std::string& name : taken) {
    // Numbering starts at 2: three names within one second end in the bare stamp, -2 and -3.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(T\.corrupt\.\d{8}-\d{6}(-[23])?)"))) << name;
  }
}

}  // namespace
