#include "platform/system/ProgramBuildId.h"

namespace platform {

// The toolchain's WebAssembly linker writes no build-id.
const std::string& ProgramBuildId::Hex() {
  static const std::string none;
  return none;
}

}  // namespace platform
