#pragma once

#include <exception>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/StackTrace.h"

namespace platform {

// The engine's guard: runs `work`, and an exception it throws is written to the log with its
// text and stack trace instead of going further. Every callback, routine and task runs in it.
// Returns whether `work` finished without an exception.
template <class Work>
bool Guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Write(LogType::Exception, "Exception: a value that is not an exception was thrown", StackTrace::Capture());
  }
  return false;
}

}  // namespace platform
