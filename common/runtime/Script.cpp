/*
 * Holds the process-wide counter that numbers components, incremented before each use.
 */
#include "common/runtime/Script.h"

namespace common {

int Script::_id = 55555;

int Script::GetId() { return ++_id; }

}  // namespace common
