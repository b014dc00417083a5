#pragma once

#include <chrono>

#include "platform/core/Backend.h"

namespace game {

// Wraps the backend of the game's window so that the game stands still while the application
// is paused (its window lost the focus or was minimised), as a phone suspends an application
// in the background: those frames last no time, so no game time, tween or routine moves on,
// and each waits `idleWait` first to spare the processor. The game's own pause, the time scale,
// is a different thing and stays as it is.
class SuspendingBackend final : public platform::Backend {
 public:
  static constexpr std::chrono::milliseconds DefaultIdleWait{50};

  explicit SuspendingBackend(platform::Backend& inner, std::chrono::milliseconds idleWait = DefaultIdleWait)
      : _inner(inner), _idleWait(idleWait) {}

  bool Suspended() const noexcept { return _suspended; }

  Events PollInput(platform::Input& input) override;
  double NextFrameSeconds() override;
  void Present(platform::Scene& scene) override { _inner.Present(scene); }

 private:
  platform::Backend& _inner;
  std::chrono::milliseconds _idleWait;
  bool _suspended = false;
};

}  // namespace game
