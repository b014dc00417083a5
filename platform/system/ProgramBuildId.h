#pragma once

#include <string>

namespace platform {

// The GNU build-id that the linker wrote into the running program's ELF notes: it changes
// whenever the program's code or data do, and only then.
class ProgramBuildId {
 public:
  // In lowercase hexadecimal; empty when the program was linked without one (as a WebAssembly
  // build always is).
  static const std::string& Hex();
};

}  // namespace platform
