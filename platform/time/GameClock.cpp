/*
 * Advances game and real time by one frame, counting a negative or NaN step as zero.
 */
#include "platform/time/GameClock.h"

namespace platform {

void GameClock::BeginFrame(double unscaledSeconds) noexcept {
  const double real = unscaledSeconds > 0 ? unscaledSeconds : 0;
  ++_frameCount;
  _unscaledDeltaTime = real;
  _unscaledTime += real;
  _deltaTime = real * _timeScale;
  _time += _deltaTime;
}

}  // namespace platform
