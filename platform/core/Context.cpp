#include "platform/core/Context.h"

namespace platform {

Context::~Context() {
  // Newest first: an entry may hold references to the entries made before it.
  while (!_entries.empty()) _entries.pop_back();
}

}  // namespace platform
