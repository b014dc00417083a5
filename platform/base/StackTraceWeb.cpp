#include "platform/base/StackTrace.h"

namespace platform {

// A WebAssembly program cannot walk its own stack; the browser's developer tools show the
// stack of a failure instead, so a trace here holds no frames and reads as no text.
StackTrace StackTrace::Capture(int) { return {}; }

std::string StackTrace::Text() const { return {}; }

}  // namespace platform
