/*
 * Hands out increasing ids, the first 55556, and one cache shared process-wide.
 */
#include "common/Script.h"

namespace common {

int Script::_id = 55555;

int Script::GetId() { return ++_id; }

std::map<std::type_index, std::any>& Script::Cache() {
  static std::map<std::type_index, std::any> cache;
  return cache;
}

}  // namespace common
