#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The calling thread's stack at one moment, as program counters only: capturing one is cheap.
// Turning it into text reads the program's symbols and debug information, once per process,
// on the first Text() of any trace; builds without debug information still name functions
// from the symbol table.
//
//   const StackTrace trace = StackTrace::Capture();
//   ...
//   std::fputs(trace.Text().c_str(), stderr);  // "  at Caller() (Caller.cpp:12)\n..."
class StackTrace {
 public:
  StackTrace() = default;
  // `skipFrames` drops that many frames above the caller (the capture itself is never shown).
  static StackTrace Capture(int skipFrames = 0);

  // One frame per line, innermost first, ending at main: "  at function (file:line)", with
  // no file where the build has no line tables; frames without any symbol are left out.
  std::string Text() const;
  // Leaves the innermost frames out of Text() while `isNoise(function)` holds for them (the
  // constructors of the exception being thrown, say), since which they are is only known
  // once the trace is read.
  void SkipLeading(bool (*isNoise)(std::string_view function)) noexcept { _isLeadingNoise = isNoise; }
  bool Empty() const noexcept { return _frames.empty(); }
  std::size_t FrameCount() const noexcept { return _frames.size(); }

 private:
  std::vector<std::uintptr_t> _frames;
  bool (*_isLeadingNoise)(std::string_view function) = nullptr;
};

}  // namespace platform
