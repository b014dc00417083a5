/*
 * Presents through the inner backend, then sleeps out the rest of the frame's period, counted from
 * the end stored for the frame before.
 */
#include "platform/core/PacedBackend.h"

#include <chrono>
#include <utility>

namespace platform {

PacedBackend::PacedBackend(Backend& inner, FrameRate frameRate, WallClock& clock)
    : _inner(inner), _frameRate(std::move(frameRate)), _clock(clock) {}

void PacedBackend::Present(Scene& scene) {
  _inner.Present(scene);
  const TimeSpan now = _clock.Now();
  const double rate = _frameRate();
  if (rate <= 0 || !_lastEnd) {
    // Recorded even without a cap, so that a cap set later counts from the latest frame.
    _lastEnd = now;
    return;
  }
  // At 50 frames a second the period is 20 ms: with the last end at 100 ms, a present done at 112
  // sleeps until 120, one done at 125 does not sleep.
  const TimeSpan due = *_lastEnd + std::chrono::round<TimeSpan>(std::chrono::duration<double>(1 / rate));
  if (now >= due) {
    _lastEnd = now;
    return;
  }
  _clock.SleepUntil(due);
  _lastEnd = due;
}

}  // namespace platform
