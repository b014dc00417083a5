#pragma once

#include <optional>

#include "platform/core/Backend.h"
#include "platform/core/Screen.h"
#include "platform/input/ScriptedInput.h"

namespace platform {

// No window, no drawing: input comes from a script and every frame lasts the injected time.
// The screen has a fixed size (540 x 960 unless set), so that cameras and the UI work.
class HeadlessBackend final : public Backend {
 public:
  // Also tells SDL to open no display in this process.
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0);

  ScriptedInput& Script() noexcept { return _script; }
  void SetFrameSeconds(double seconds) noexcept { _frameSeconds = seconds; }
  double FrameSeconds() const noexcept { return _frameSeconds; }
  void SetScreenSize(int width, int height) noexcept { Screen::SetSize(width, height); }
  // Reported in the next frame, as a window would.
  void RequestClose() noexcept { _closeRequested = true; }
  void SendPause(bool paused) noexcept { _pause = paused; }

  Events PollInput(Input& input) override;
  double NextFrameSeconds() override { return _frameSeconds; }
  void Present(Scene&) override {}

 private:
  ScriptedInput _script;
  double _frameSeconds;
  bool _closeRequested = false;
  std::optional<bool> _pause;
};

}  // namespace platform
