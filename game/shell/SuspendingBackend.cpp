#include "game/shell/SuspendingBackend.h"

#include <chrono>
#include <thread>

namespace game {

platform::Backend::Events SuspendingBackend::PollInput(platform::Input& input) {
  const Events events = _inner.PollInput(input);
  if (events.paused) _suspended = *events.paused;
  return events;
}

double SuspendingBackend::NextFrameSeconds() {
  // The inner backend measures every frame, so that the first one after the pause is short.
  const double seconds = _inner.NextFrameSeconds();
  if (!_suspended) return seconds;
  if (_idleWait.count() > 0) std::this_thread::sleep_for(_idleWait);
  return 0;
}

}  // namespace game
