#include "common/runtime/Script.h"

namespace common {

int Script::_id = 55555;

int Script::GetId() { return ++_id; }

std::map<std::type_index, std::any>& Script::Cache() {
  static std::map<std::type_index, std::any> cache;
  // What was found belongs to the scene it was found in.
  [[maybe_unused]] static const bool resetsWithTheScene =
      (platform::Scene::ResetWithEveryScene([] { cache.clear(); }), true);
  return cache;
}

}  // namespace common
