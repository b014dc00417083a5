#pragma once

#include <cstdint>

namespace platform {

// The frame's clocks. Game time follows the time scale (0 freezes it); unscaled time is the
// real time of the frames. Both start at 0 and move once per frame, at its start.
class GameClock {
 public:
  static constexpr float FixedDeltaTime = 0.02f;

  // Seconds of scaled game time since the start.
  float Time() const noexcept { return static_cast<float>(_time); }
  double TimeAsDouble() const noexcept { return _time; }
  // Scaled duration of this frame.
  float DeltaTime() const noexcept { return static_cast<float>(_deltaTime); }
  float UnscaledTime() const noexcept { return static_cast<float>(_unscaledTime); }
  double UnscaledTimeAsDouble() const noexcept { return _unscaledTime; }
  float UnscaledDeltaTime() const noexcept { return static_cast<float>(_unscaledDeltaTime); }
  float TimeScale() const noexcept { return _timeScale; }
  // A negative scale counts as 0.
  void SetTimeScale(float scale) noexcept { _timeScale = scale > 0 ? scale : 0; }
  // Frames begun so far; the first frame is frame 1.
  std::int64_t FrameCount() const noexcept { return _frameCount; }

  // Starts a frame of `unscaledSeconds` of real time.
  void BeginFrame(double unscaledSeconds) noexcept;

 private:
  double _time = 0;
  double _deltaTime = 0;
  double _unscaledTime = 0;
  double _unscaledDeltaTime = 0;
  float _timeScale = 1;
  std::int64_t _frameCount = 0;
};

}  // namespace platform
