#pragma once

#include <cstddef>

#include "game/shell/PlayScript.h"
#include "platform/core/Backend.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/WindowBackend.h"

namespace game {

// The game's window played by a PlayScript: frames of exactly 1/60 s, however long they take
// to draw, so that what is on screen at a given second is the same on every machine; the
// script's input on top of the window's; and the script's screenshots. Once the script's last
// step has run, the player has the window. Its seed and language steps act on `scene`, the one
// it plays.
class ScriptedWindow final : public platform::Backend {
 public:
  ScriptedWindow(platform::WindowBackend& window, PlayScript script, platform::Scene& scene);

  // Input to send besides the script's, in the next frame.
  platform::ScriptedInput& Input() noexcept { return _input; }
  // The window's pixels in the next frame drawn.
  const platform::Image& LastFrame() const noexcept { return _window.LastFrame(); }
  void SetKeepLastFrame(bool keep) noexcept { _window.SetKeepLastFrame(keep); }
  // How many of the script's screenshots could not be written (each logged as an error).
  int FailedShots() const noexcept { return _failedShots; }

  Events PollInput(platform::Input& input) override;
  double NextFrameSeconds() override;
  void Present(platform::Scene& scene) override;

 private:
  void Run(const PlayScript::Step& step);

  platform::WindowBackend& _window;
  PlayScript _script;
  platform::Scene& _scene;
  platform::ScriptedInput _input;
  std::size_t _next = 0;
  std::int64_t _frames = 0;
  std::vector<std::string> _shots;
  int _failedShots = 0;
};

}  // namespace game
