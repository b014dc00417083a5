/*
 * Turns the start of a watched animator state into a short, fading wobble around the position the
 * object had in Start.
 */
#include "game/scene/HitShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/time/GameClock.h"

namespace game {

void HitShake::Start() { _rest = GetTransform().LocalPosition(); }

void HitShake::Update() {
  if (Watched) {
    const bool watched = std::find(States.begin(), States.end(), Watched->CurrentState()) != States.end();
    // A state that starts again begins from time 0: its clock went back.
    if (watched && Watched->StateTime() < _lastStateTime) _shaking = 0;
    // Outside the watched states the last time is set huge, so that entering one counts as a
    // restart.
    _lastStateTime = watched ? Watched->StateTime() : 1e9f;
  }
  // Negative means that no shake is running; 0 is the first instant of one.
  if (_shaking < 0) return;
  _shaking += Clock().DeltaTime();
  if (_shaking >= Duration) {
    _shaking = -1;
    GetTransform().SetLocalPosition(_rest);
    return;
  }
  // Falls from 1 to 0 over the shake: 0.06 s into 0.12 the fade is 0.5, so x strays by at most
  // 0.07 at an amplitude of 0.14.
  const float fade = 1 - _shaking / Duration;
  const float phase = _shaking * 95;
  GetTransform().SetLocalPosition(_rest + platform::Vector3(std::sin(phase) * Amplitude * fade,
                                                            std::cos(phase * 1.3f) * Amplitude * 0.6f * fade, 0));
}

}  // namespace game
