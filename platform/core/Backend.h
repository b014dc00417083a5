#pragma once

#include <optional>

namespace platform {

class Input;
class Scene;

// What a frame needs from the outside world: input, the frame's duration and drawing. The
// window backend gets them from SDL; the headless one from the test or simulation that runs it.
class Backend {
 public:
  struct Events {
    // The player closed the window.
    bool closeRequested = false;
    // The application was sent to the background (true) or came back (false).
    std::optional<bool> paused;
  };

  virtual ~Backend() = default;
  // Writes this frame's input (Input::BeginFrame has run) and reports window events.
  virtual Events PollInput(Input& input) = 0;
  // The real duration of the frame that starts now, in seconds.
  virtual double NextFrameSeconds() = 0;
  // Draws the scene and shows it.
  virtual void Present(Scene& scene) = 0;
};

}  // namespace platform
