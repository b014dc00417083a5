#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace common {

// A list of parameterless handlers, called in the order they were added. Every event starts
// with one empty handler, so raising it never needs a test for subscribers.
class Event {
 public:
  using Handler = std::function<void()>;

  Event();

  // Adds a handler; the returned number removes it again.
  int Subscribe(Handler handler);
  // Removes the handler of that subscription; an unknown number is ignored.
  void Unsubscribe(int subscription);

  // Calls the handlers as they stood when raising began: handlers added or removed by a
  // handler take effect from the next raise.
  void Raise() const;

  std::size_t HandlerCount() const noexcept { return _handlers.size(); }

 private:
  std::vector<std::pair<int, Handler>> _handlers;
  int _lastSubscription = 0;
};

}  // namespace common
