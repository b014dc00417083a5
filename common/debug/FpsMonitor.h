#pragma once

#include "common/runtime/Script.h"
#include "platform/base/Ref.h"
#include "platform/ui/Label.h"

namespace common {

// Shows the average frame rate over a window of game time in a label, as "60.00 FPS " in the
// current culture's number format: red below 10, yellow below 30, green from 30. Each frame
// counts the time scale over its scaled duration, which is the real frame rate at any speed
// (a slower game only lengthens the window in real time). Frames of a frozen game (time scale
// 0) have no duration and are not counted: the window waits and the label keeps its text.
class FpsMonitor : public Script {
 public:
  static constexpr platform::Color Red{1, 0, 0, 1};
  static constexpr platform::Color Yellow{1, 1, 0, 1};
  static constexpr platform::Color Green{0, 1, 0, 1};

  // The averaging window in seconds of game time.
  float UpdateInterval = 0.5f;
  platform::Ref<platform::Label> Text;

  // The last average shown, by any monitor.
  static inline float Fps = 0;

  void Start() override;
  void Update() override;

 private:
  float _accum = 0;
  int _frames = 0;
  float _timeleft = 0;
};

}  // namespace common
