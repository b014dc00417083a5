#pragma once

#include "platform/core/Backend.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/WindowBackend.h"

namespace gptest {

// The real window, with the pointer from a script and frames of exactly 1/60 s, so that what
// is on screen at a given frame is known.
class ScriptedWindow final : public platform::Backend {
 public:
  explicit ScriptedWindow(platform::WindowBackend& window) : _window(window) {}
  platform::ScriptedInput& Script() noexcept { return _script; }

  Events PollInput(platform::Input& input) override {
    const Events events = _window.PollInput(input);
    _script.Poll(input);
    return events;
  }
  double NextFrameSeconds() override { return 1.0 / 60; }
  void Present(platform::Scene& scene) override { _window.Present(scene); }

 private:
  platform::WindowBackend& _window;
  platform::ScriptedInput _script;
};

}  // namespace gptest
