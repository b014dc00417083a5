/*
 * Checks the text format that drives the game by timed steps, from parsing to the errors for bad
 * lines and files. Parse turns lines into steps sorted by time and throws FormatException for bad
 * text; Load reads a file first and throws IOException when it cannot be used.
 */
#include "game/shell/PlayScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/base/Exceptions.h"
#include "tests/support/TempFolder.h"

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
  // The comment and the blank line give no step. Language, seed, key, shot and quit give one each,
  // the tap two and the swipe eight: 5 + 2 + 8 = 15.
  ASSERT_EQ(steps.size(), 15u);
  // Language and seed are both at time 0, and steps of equal time keep the order in which they
  // were written.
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
  // Besides missing, extra and unknown words, the list has numbers that are not finite: nan, inf,
  // and 1e999, which is too large for a double.
  for (const char* line :
       {"key Return", "-1 key Return", "1 key Tab", "1 tap 3", "1 tap a b", "1 shot", "1 seed x", "1 quit now",
        "1 jump", "nan quit", "inf quit", "1e999 quit", "1 tap nan 0", "1 swipe 0 -inf 0"}) {
    try {
      PlayScript::Parse(std::string("0 seed 1\n") + line + "\n");
      ADD_FAILURE() << line;
    } catch (const platform::FormatException& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(PlayScript::Load("/nonexistent/script.txt"), platform::IOException);
}

TEST(PlayScript, AQuotedLineShowsItsControlBytesEscaped) {
  try {
    // Printed raw, these bytes would make a terminal change its window title. 0x7f lies above the
    // printable characters and needs escaping as well.
    PlayScript::Parse("1 jump\x1b]0;owned\x07\x7f\n");
    ADD_FAILURE();
  } catch (const platform::FormatException& error) {
    EXPECT_EQ(std::string(error.what()), "Play script line 1: unknown action jump\\x1b]0;owned\\x07\\x7f");
  }
}

// Only a regular file of at most MaxLength bytes is read, and nothing waits on a pipe.
TEST(PlayScript, LoadRefusesAnythingButARegularFileWithinTheLimit) {
  const gptest::TempFolder folder;
  // Opening a pipe that has no writer normally blocks, so a Load that simply opened it would hang
  // here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder");
  std::string longest(PlayScript::MaxLength, ' ');
  // The command is exactly seven characters long, so the text stays at MaxLength and the limit
  // itself is tested as allowed.
  longest.replace(0, 7, "20 quit");
  folder.Write("longest", longest);
  folder.Write("longer", longest + " ");
  EXPECT_EQ(PlayScript::Load(folder / "longest").Steps().size(), 1u);
  for (const char* name : {"pipe", "folder", "longer", "missing"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(PlayScript::Load(folder / name), platform::IOException);
  }
  // Parse keeps the same limit for text that did not come from a file.
  EXPECT_THROW(PlayScript::Parse(longest + " "), platform::FormatException);
}

}  // namespace
