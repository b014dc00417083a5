/*
 * Delivers configured calls as messages, looking the target up anew on each Execute, one binding
 * after another.
 */
#include "platform/ui/EventBinding.h"

namespace platform {

void EventBinding::Execute() const {
  if (GameObject* target = Target.Get(); target && !Method.empty()) target->SendMessage(Method, Argument);
}

void EventBinding::Execute(const std::vector<EventBinding>& bindings) {
  for (const EventBinding& binding : bindings) binding.Execute();
}

}  // namespace platform
