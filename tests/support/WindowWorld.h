#pragma once

#include "platform/core/Backend.h"
#include "platform/core/GameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/GameAtlas.h"

namespace gptest {

// The real window, with input from a script on top of the window's own and frames of exactly
// 1/60 s, so that what is on screen at a given frame is known.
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

// A scene drawn from the game's atlas, with a camera and a UI root, in a real 540 x 960 window
// without vsync that keeps every frame's pixels (window.LastFrame()), driven by a script.
struct WindowWorld {
  platform::WindowBackend window{Options()};
  ScriptedWindow backend{window};
  platform::Scene scene;
  platform::Camera& camera = scene.CreateObject("Camera").AddComponent<platform::Camera>();
  platform::GameObject& ui = MakeRoot(scene);
  platform::GameLoop loop{scene, backend};

  WindowWorld() { UseGameAtlas(scene); }

  static platform::WindowOptions Options() {
    platform::WindowOptions options;
    options.vsync = false;
    options.keepLastFrame = true;
    return options;
  }
  static platform::GameObject& MakeRoot(platform::Scene& scene) {
    platform::GameObject& root = scene.CreateObject("UI");
    root.AddComponent<platform::UIRoot>();
    return root;
  }
};

}  // namespace gptest
