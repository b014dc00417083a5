#include "platform/base/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform {
namespace {

// Deeper stacks are cut: the innermost frames are the ones a reader needs.
constexpr std::size_t MostFrames = 64;

void IgnoreError(void*, const char*, int) {}

// libbacktrace reads the executable's symbols and debug information on the first look-up that
// needs them and keeps them until the process ends; creating the state reads nothing.
backtrace_state* State() {
  static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
  return state;
}

struct Capturer {
  std::vector<std::uintptr_t>& frames;
  int skip;
};

int AddProgramCounter(void* data, std::uintptr_t pc) {
  auto& capturer = *static_cast<Capturer*>(data);
  if (capturer.skip > 0) {
    --capturer.skip;
    return 0;
  }
  capturer.frames.push_back(pc);
  return capturer.frames.size() < MostFrames ? 0 : 1;
}

std::string Demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                              &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

// What one program counter resolves to: one line per function inlined at it, the outermost last.
struct Writer {
  std::string lines;
  bool (*isLeadingNoise)(std::string_view function);
  bool leading = true;
  bool reachedMain = false;
  bool described = false;
};

void AddLine(Writer& writer, std::string_view function, const char* file, int line) {
  writer.described = true;
  if (writer.leading && writer.isLeadingNoise && writer.isLeadingNoise(function)) return;
  writer.leading = false;
  writer.lines += "  at ";
  writer.lines += function;
  if (file) {
    writer.lines += " (";
    writer.lines += file;
    writer.lines += ':';
    writer.lines += std::to_string(line);
    writer.lines += ')';
  }
  writer.lines += '\n';
  if (function == "main") writer.reachedMain = true;
}

int AddLineInfo(void* data, std::uintptr_t, const char* file, int line, const char* function) {
  if (function) AddLine(*static_cast<Writer*>(data), Demangled(function), file, line);
  return 0;
}

void AddSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
  if (symbol) AddLine(*static_cast<Writer*>(data), Demangled(symbol), nullptr, 0);
}

}  // namespace

StackTrace StackTrace::Capture(int skipFrames) {
  StackTrace trace;
  if (backtrace_state* state = State()) {
    Capturer capturer{trace._frames, skipFrames};
    trace._frames.reserve(MostFrames);
    backtrace_simple(state, 1, AddProgramCounter, IgnoreError, &capturer);
    trace._frames.shrink_to_fit();
  }
  return trace;
}

std::string StackTrace::Text() const {
  backtrace_state* state = State();
  if (!state) return {};
  Writer writer{{}, _isLeadingNoise};
  for (const std::uintptr_t pc : _frames) {
    writer.described = false;
    // Line tables where the build has them, else the symbol table's name for the address.
    backtrace_pcinfo(state, pc, AddLineInfo, IgnoreError, &writer);
    if (!writer.described) backtrace_syminfo(state, pc, AddSymbol, IgnoreError, &writer);
    // Frames below main belong to the C library.
    if (writer.reachedMain) break;
  }
  return writer.lines;
}

}  // namespace platform
