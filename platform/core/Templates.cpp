/*
 * Keeps one builder per path, where registering a path again replaces the earlier builder, and
 * runs it for each copy.
 */
#include "platform/core/Templates.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"

namespace platform {

void Templates::Register(std::string path, Builder builder) { _builders[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) const { return _builders.contains(path); }

GameObject& Templates::Instantiate(std::string_view path) {
  const auto found = _builders.find(path);
  if (found == _builders.end()) throw ArgumentException("No template at \"" + std::string(path) + "\".");
  // Stays open until the builder has returned, so the components wake only once the whole copy is
  // built.
  const Scene::ConstructionScope construction(_scene);
  return found->second(_scene);
}

}  // namespace platform
