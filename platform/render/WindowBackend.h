#pragma once

#include <memory>
#include <string>

#include "platform/base/Image.h"
#include "platform/core/Backend.h"

namespace platform {

class Canvas;

struct WindowOptions {
  int width = 540;
  int height = 960;
  // Wait for the display's refresh before showing a frame, where the display offers it.
  bool vsync = true;
  // SDL's name of the renderer to use ("opengl", "software" ...); empty lets SDL choose
  // (its OpenGL renderer where there is one), with the software renderer as the fallback.
  std::string renderDriver;
  // Keep a copy of every frame's pixels, for LastFrame().
  bool keepLastFrame = false;
  // The window's caption.
  std::string title;
};

// The game's window on SDL2: a resizable window, its renderer and its input. F11 toggles full
// screen. The screen size (Screen) follows the window. Every frame draws the scene, then the
// immediate-mode GUI of its GuiDrawers over it.
class WindowBackend final : public Backend {
 public:
  // Throws IOException when no window can be opened (no display, for instance).
  explicit WindowBackend(const WindowOptions& options = {});
  // Starts SDL's video, connecting to the display, ahead of a window; false when that fails
  // (the window then says why). Its start may fork a helper (a session bus launched on
  // demand), and a child forked while other threads run can hang on a lock one of them held,
  // so a program calls this before it starts any thread of its own. A window opened later
  // only joins it.
  static bool ConnectDisplay() noexcept;
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  Events PollInput(Input& input) override;
  double NextFrameSeconds() override;
  void Present(Scene& scene) override;

  // The pixels of the last frame drawn (with keepLastFrame; empty otherwise or before the
  // first frame).
  const Image& LastFrame() const noexcept { return _lastFrame; }
  // Starts or stops keeping every frame's pixels (reading them costs a copy per frame).
  void SetKeepLastFrame(bool keep) noexcept { _keepLastFrame = keep; }
  // The name of the renderer in use, e.g. "opengl" or "software".
  std::string RendererName() const;
  // The refresh rate of the display the window is on, in Hz; 60 where the display does not
  // say; 0 where the host paces the frames itself (a browser).
  double RefreshRate() const;
  Canvas& GetCanvas();
  void ToggleFullScreen();

 private:
  struct Window;
  std::unique_ptr<Window> _window;
  Image _lastFrame;
  bool _keepLastFrame;
};

}  // namespace platform
