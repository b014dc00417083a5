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
};

}  // namespace platform
