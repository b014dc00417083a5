#include "platform/base/StackTrace.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

// Builds without line tables name functions by their symbols, with no file: the checks look
// for function names only.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

[[gnu::noinline]] platform::StackTrace CaptureHere(int skipFrames) { return platform::StackTrace::Capture(skipFrames); }

[[gnu::noinline]] platform::StackTrace CaptureFromOuter(int skipFrames) {
  platform::StackTrace trace = CaptureHere(skipFrames);
  // Keeps the call from becoming a jump, which would leave no frame of this function.
  asm volatile("");
  return trace;
}

TEST(StackTrace, TextRunsFromTheCapturingFunctionToMain) {
  const std::vector<std::string> lines = Lines(CaptureFromOuter(0).Text());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("CaptureHere"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("CaptureFromOuter"), std::string::npos) << lines[1];
  EXPECT_EQ(lines.back().rfind("  at main", 0), 0u) << "frames below main belong to the C library: " << lines.back();
}

TEST(StackTrace, SkippedFramesAreLeftOut) {
  const std::string text = CaptureFromOuter(1).Text();
  EXPECT_EQ(text.find("CaptureHere"), std::string::npos) << text;
  EXPECT_NE(Lines(text).at(0).find("CaptureFromOuter"), std::string::npos) << text;
}

[[gnu::noinline]] void ThrowFormat() { throw platform::FormatException("bad text"); }
[[gnu::noinline]] void ThrowDivideByZero() { throw platform::DivideByZeroException(); }

TEST(StackTrace, AnExceptionsTraceStartsWhereItWasThrown) {
  // A kind derived once and one derived twice: no constructor of theirs shows above the thrower.
  const struct {
    const char* thrower;
    std::function<void()> raise;
  } cases[] = {{"ThrowFormat", ThrowFormat}, {"ThrowDivideByZero", ThrowDivideByZero}};
  for (const auto& each : cases) {
    try {
      each.raise();
      ADD_FAILURE() << each.thrower << " did not throw";
    } catch (const platform::Exception& error) {
      const std::string text = error.Trace().Text();
      EXPECT_NE(Lines(text).at(0).find(each.thrower), std::string::npos) << text;
    }
  }
}

}  // namespace
