#pragma once

#include <cstdint>

namespace platform {

// How much of the machine's memory this process holds, in kibibytes; 0 where the system does
// not tell.
class ProcessMemory {
 public:
  // The resident set now.
  static std::int64_t ResidentKilobytes() noexcept;
  // The largest resident set the process has had so far.
  static std::int64_t PeakResidentKilobytes() noexcept;
  // Hands back to the system what the allocator holds free: worth it once after a burst of
  // work on other threads, whose arenas keep what they freed for reuse that may never come.
  static void ReturnFreed() noexcept;
};

}  // namespace platform
