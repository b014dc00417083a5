/*
 * Walks the calling thread's stack with libbacktrace and returns it as text, one line per
 * described frame. The walk hands each frame to a callback, which appends to a collector passed
 * through an untyped pointer. The libbacktrace state is made once and shared by later calls.
 */
#include "platform/base/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

struct Collector {
  std::string text;
  int skip;
};

std::string Demangled(const char* name) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                              &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

int AddFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
  auto& collector = *static_cast<Collector*>(data);
  // Skipped frames count before the symbol check, so nameless ones use up the skip too.
  if (collector.skip > 0) {
    --collector.skip;
    return 0;
  }
  if (!function && !file) return 0;
  collector.text += "  at ";
  collector.text += function ? Demangled(function) : "0x" + std::to_string(pc);
  if (file) collector.text += " (" + std::string(file) + ":" + std::to_string(line) + ")";
  collector.text += '\n';
  // Frames below main belong to the C library.
  return function && std::string_view(function) == "main" ? 1 : 0;
}

void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
  static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
  return state;
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
  Collector collector{{}, skipFrames};
  // The 1 drops this function's own frame: with skipFrames 0 the caller comes first.
  if (backtrace_state* state = State()) backtrace_full(state, 1, AddFrame, IgnoreError, &collector);
  return collector.text;
}

}  // namespace platform
