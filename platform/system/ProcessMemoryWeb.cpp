#include "platform/system/ProcessMemory.h"

#include <emscripten/heap.h>

namespace platform {

// A page's memory is its WebAssembly memory, which grows and is never handed back: what it
// holds now is also the most it has held.
std::int64_t ProcessMemory::ResidentKilobytes() noexcept {
  return static_cast<std::int64_t>(emscripten_get_heap_size() / 1024);
}

std::int64_t ProcessMemory::PeakResidentKilobytes() noexcept { return ResidentKilobytes(); }

void ProcessMemory::ReturnFreed() noexcept {}

}  // namespace platform
