/*
 * Turns the current call stack into text, one line per frame: CaptureStackTrace collects the
 * symbol strings and DescribeFrame cuts each down to a readable function name.
 */
#include "platform/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0x...]"; show the demangled name instead.
std::string DescribeFrame(const char* symbol) {
  const std::string text(symbol);
  const auto open = text.find('(');
  const auto plus = text.find('+', open == std::string::npos ? 0 : open);
  // In "app(_Z3foov+0x1f)" open is 3 and plus is 11, which leaves the 7 characters _Z3foov.
  // "app(+0x1f)" has no name between them and is shown whole.
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return "  at " + text;
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  return "  at " + (status == 0 && demangled ? std::string(demangled.get()) : mangled);
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
  constexpr int kMaxFrames = 48;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  // The strings lie in the same malloc'd block as the array, so one free releases both.
  const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  std::string trace;
  if (!symbols) return trace;
  // Frame 0 is this function itself, hence the 1.
  for (int i = 1 + skipFrames; i < count; ++i) {
    trace += DescribeFrame(symbols.get()[i]);
    trace += '\n';
  }
  return trace;
}

}  // namespace platform
