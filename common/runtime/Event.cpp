/*
 * Keeps the handlers in a vector of numbered entries and raises them from a copy.
 */
#include "common/runtime/Event.h"

namespace common {

Event::Event() {
  Subscribe([] {});
}

int Event::Subscribe(Handler handler) {
  _handlers.emplace_back(++_lastSubscription, std::move(handler));
  return _lastSubscription;
}

void Event::Unsubscribe(int subscription) {
  std::erase_if(_handlers, [subscription](const auto& entry) { return entry.first == subscription; });
}

void Event::Raise() const {
  // Without the copy, a handler that subscribes could reallocate the vector under the loop.
  const std::vector<std::pair<int, Handler>> handlers = _handlers;
  for (const auto& entry : handlers) entry.second();
}

}  // namespace common
