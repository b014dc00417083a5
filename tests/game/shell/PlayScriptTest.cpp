#include "game/shell/PlayScript.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"

namespace {

using game::PlayScript;
using Action = PlayScript::Action;

TEST(PlayScript, StepsComeInTimeOrderAndTapsAndSwipesBecomePointerSteps) {
  const PlayScript script = PlayScript::Parse(
      "# a comment\n"
      "3 swipe 100 -100 -50\n"
      "\n"
      "0.5 key Return   # play\n"
      "1 tap 0 -215\n"
      "2 shot a.png\n"
      "0 language Russian\n"
      "0 seed 7\n"
      "9 quit\n");
  const auto& steps = script.Steps();
  ASSERT_EQ(steps.size(), 15u);
  EXPECT_EQ(steps[0].action, Action::Language);
  EXPECT_EQ(steps[0].text, "Russian");
  EXPECT_EQ(steps[1].action, Action::Seed);
  EXPECT_EQ(steps[2].action, Action::Key);
  EXPECT_EQ(steps[2].key, platform::KeyCode::Return);
  EXPECT_EQ(steps[3].action, Action::PointerDown);
  EXPECT_EQ(steps[4].action, Action::PointerUp);
  EXPECT_EQ(steps[4].point.y, -215);
  EXPECT_EQ(steps[5].action, Action::Shot);
  // The swipe: down at its start, six moves, up at its end, 1/60 s apart.
  EXPECT_EQ(steps[6].action, Action::PointerDown);
  EXPECT_EQ(steps[6].point.x, 100);
  EXPECT_EQ(steps[12].action, Action::PointerMove);
  EXPECT_EQ(steps[12].point.x, -100);
  EXPECT_EQ(steps[13].action, Action::PointerUp);
  EXPECT_NEAR(steps[13].seconds, 3 + 7.0 / 60, 1e-9);
  EXPECT_EQ(steps[14].action, Action::Quit);
}

TEST(PlayScript, AMalformedLineIsAnErrorNamingIt) {
  for (const char* line : {"key Return", "-1 key Return", "1 key Tab", "1 tap 3", "1 tap a b", "1 shot", "1 seed x",
                           "1 quit now", "1 jump"}) {
    try {
      PlayScript::Parse(std::string("0 seed 1\n") + line + "\n");
      ADD_FAILURE() << line;
    } catch (const platform::FormatException& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(PlayScript::Load("/nonexistent/script.txt"), platform::IOException);
}

}  // namespace
