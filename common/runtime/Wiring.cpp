/*
 * Walks a scene's components, lets the Wired ones record their missing references in one local
 * Wiring, and throws a single message that joins them all.
 */
#include "common/runtime/Wiring.h"

#include <utility>

#include "common/runtime/Wired.h"

namespace common {

void Wiring::Check(const platform::Scene& scene) {
  Wiring wiring;
  for (const auto& object : scene.Objects()) {
    for (const auto& component : object->Components()) {
      // The cast gives nullptr for a component that is not Wired.
      if (const auto* wired = dynamic_cast<const Wired*>(component.get())) wired->CheckWiring(wiring);
    }
  }
  if (wiring._missing.empty()) return;
  std::string message;
  for (const std::string& field : wiring._missing) message += (message.empty() ? "" : "; ") + field + " is not set";
  throw platform::NullReferenceException(message + ".");
}

void Wiring::Missing(std::string field) { _missing.push_back(std::move(field)); }

}  // namespace common
