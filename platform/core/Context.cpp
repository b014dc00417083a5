#include "platform/core/Context.h"

namespace platform {

Context::~Context() {
  // Newest first: an entry may hold references to the entries made before it.
  while (!_entries.empty()) _entries.pop_back();
}

std::size_t Context::NextSlot() noexcept {
  static std::size_t slots = 0;
  return slots++;
}

}  // namespace platform
