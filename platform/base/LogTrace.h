#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/base/StackTrace.h"

namespace platform {

// The stack trace of a log message as its subscribers get it: program counters that become
// text on the first Text(), so that a subscriber keeping messages for later (a console) reads
// no symbols for messages whose trace no one looks at. Copies share the one text, and Text()
// may be called from any thread.
//
//   void Keep(const LogTrace& trace) { _kept.push_back(trace); }  // nothing read yet
//   ...
//   std::fputs(_kept.back().Text().c_str(), stderr);             // the symbols are read here
class LogTrace {
 public:
  explicit LogTrace(const StackTrace& trace);
  // A trace that is text already.
  explicit LogTrace(std::string text);

  const std::string& Text() const;
  // Whether Text() has been made, by this copy or another.
  bool HasText() const noexcept;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace platform
