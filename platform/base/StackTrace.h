#pragma once

#include <string>

namespace platform {

// A readable text of the calling thread's stack, one frame per line, innermost first.
// `skipFrames` drops that many frames above the caller (the capture itself is never shown).
std::string CaptureStackTrace(int skipFrames = 0);

}  // namespace platform
