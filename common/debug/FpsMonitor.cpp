#include "common/debug/FpsMonitor.h"

#include <cmath>

#include "platform/text/CompositeFormat.h"
#include "platform/time/GameClock.h"

namespace common {

void FpsMonitor::Start() { _timeleft = UpdateInterval; }

void FpsMonitor::Update() {
  const float step = Clock().DeltaTime();
  // A frozen frame would add 0 / 0 and spoil the whole window's average.
  if (step <= 0) return;
  _timeleft -= step;
  _accum += Clock().TimeScale() / step;
  ++_frames;
  if (_timeleft > 0) return;

  const float fps = _accum / static_cast<float>(_frames);
  if (Text) {
    Text->SetText(platform::Format("{0:F2} FPS ", fps));
    // The level of the rate as shown: a steady 30 frames a second averages a hair below 30
    // in floats and must not show "30.00" in yellow.
    const float shown = std::round(fps * 100) / 100;
    Text->SetColor(shown < 10 ? Red : (shown < 30 ? Yellow : Green));
  }
  _timeleft = UpdateInterval;
  _accum = 0;
  _frames = 0;
  Fps = fps;
}

}  // namespace common
