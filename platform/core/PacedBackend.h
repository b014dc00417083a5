#pragma once

#include <functional>
#include <optional>

#include "platform/core/Backend.h"
#include "platform/time/SteadyWallClock.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/WallClock.h"

namespace platform {

// Caps the frame rate of a backend whose presents may come back sooner than a frame period
// (vsync off, or a display, compositor or remote desktop that does not wait for the refresh):
// after each present it waits until one period after the end of the frame before. A frame
// that ends later than that is not followed by shorter ones to catch up: the next period
// counts from its end.
class PacedBackend final : public Backend {
 public:
  // The frames a second to keep to, asked at every frame so that it may follow the display;
  // zero or less: no cap.
  using FrameRate = std::function<double()>;

  PacedBackend(Backend& inner, FrameRate frameRate, WallClock& clock = SteadyWallClock::Shared());

  Events PollInput(Input& input) override { return _inner.PollInput(input); }
  double NextFrameSeconds() override { return _inner.NextFrameSeconds(); }
  void Present(Scene& scene) override;

 private:
  Backend& _inner;
  FrameRate _frameRate;
  WallClock& _clock;
  // When the last frame ended, as the schedule has it (the sleep's own lateness left out).
  std::optional<TimeSpan> _lastEnd;
};

}  // namespace platform
