/*
 * Numbers classes from 0 with one counter shared by every index.
 */
#include "platform/core/ClassIndex.h"

namespace platform {

std::size_t ClassIndex::NextSlot() noexcept {
  static std::size_t slots = 0;
  return slots++;
}

}  // namespace platform
