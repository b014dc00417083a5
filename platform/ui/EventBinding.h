#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"

namespace platform {

// A call set when the scene is built: the operation `Method` on the object `Target`, by name
// (GameObject::SendMessage), with an optional argument. An unset or destroyed target, or an
// empty method, does nothing.
struct EventBinding {
  Ref<GameObject> Target;
  std::string Method;
  std::optional<std::string> Argument;

  void Execute() const;
  // Runs every binding of the list, in order.
  static void Execute(const std::vector<EventBinding>& bindings);
};

}  // namespace platform
