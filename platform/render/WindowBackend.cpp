#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Canvas.h"
#include "platform/render/GuiLayer.h"
#include "platform/render/WindowHost.h"

namespace platform {
namespace {

// A frame longer than this (a stall, a breakpoint) counts as this long.
constexpr double LongestFrameSeconds = 1.0 / 3.0;
// The refresh rate of a display that reports none (a virtual one, such as Xvfb's).
constexpr double UsualRefreshRate = 60;

int DriverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

}  // namespace

struct WindowBackend::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<GuiLayer> gui;
  std::unique_ptr<SdlInput> input;
  Uint64 lastCounter = 0;
  float lastFrameSeconds = 0;
  bool shown = false;
  std::int64_t framesShown = 0;

  ~Window() {
    input.reset();
    gui.reset();
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // SDL's video stays up until the process ends: shutting it down unloads the X11 and GL
    // client libraries, and what they still hold then looks like a leak of unknown origin.
  }

  void UpdateScreenSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Screen::SetSize(width, height);
  }
};

bool WindowBackend::ConnectDisplay() noexcept { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

WindowBackend::WindowBackend(const WindowOptions& options)
    : _window(std::make_unique<Window>()), _keepLastFrame(options.keepLastFrame) {
  if (!ConnectDisplay()) {
    throw IOException(std::string("No window can be opened: ") + SDL_GetError() + " (try --headless).");
  }
  // SDL falls back on drivers that show nothing; a window nobody sees is no window, unless
  // such a driver was asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw IOException("No display to open a window on (try --headless).");
  }
  // The 2D renderer uses neither depth nor stencil; without them a software GL (Mesa's
  // llvmpipe) need not clear a depth buffer every frame, which cost as much as the drawing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  _window->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, options.width), std::max(1, options.height), WindowHost::WindowFlags());
  if (!_window->window) throw IOException(std::string("No window can be opened: ") + SDL_GetError());
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const int index = options.renderDriver.empty() ? -1 : DriverIndex(options.renderDriver);
  if (!options.renderDriver.empty() && index < 0)
    Log::Warning("No renderer named " + options.renderDriver + "; SDL chooses.");
  _window->renderer = SDL_CreateRenderer(_window->window, index, vsync);
  if (!_window->renderer) {
    Log::Warning(std::string("The renderer did not start (") + SDL_GetError() + "); drawing in software.");
    _window->renderer = SDL_CreateRenderer(_window->window, DriverIndex("software"), vsync);
  }
  if (!_window->renderer) throw IOException(std::string("No renderer can draw in the window: ") + SDL_GetError());
  _window->canvas = std::make_unique<Canvas>(_window->renderer);
  _window->gui = std::make_unique<GuiLayer>(_window->renderer);
  _window->input = std::make_unique<SdlInput>();
  _window->UpdateScreenSize();
}

WindowBackend::~WindowBackend() = default;

Backend::Events WindowBackend::PollInput(Input& input) {
  int points = 0, pointsHigh = 0, width = 0, height = 0;
  SDL_GetWindowSize(_window->window, &points, &pointsHigh);
  SDL_GetRendererOutputSize(_window->renderer, &width, &height);
  const float pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
  const SdlInput::WindowEvents window = _window->input->Poll(input, width, height, pixelsPerPoint);
  if (window.resized) _window->UpdateScreenSize();
  if (input.RawKeyDown(KeyCode::F11)) ToggleFullScreen();
  return {window.closeRequested, window.paused};
}

double WindowBackend::NextFrameSeconds() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 last = std::exchange(_window->lastCounter, now);
  const double seconds = last == 0
                             ? 1.0 / 60.0
                             : std::min(LongestFrameSeconds, static_cast<double>(now - last) /
                                                                 static_cast<double>(SDL_GetPerformanceFrequency()));
  _window->lastFrameSeconds = static_cast<float>(seconds);
  return seconds;
}

void WindowBackend::Present(Scene& scene) {
  _window->canvas->Draw(scene);
  _window->gui->Draw(scene, _window->lastFrameSeconds);
  if (_keepLastFrame) _lastFrame = _window->canvas->ReadPixels();
  SDL_RenderPresent(_window->renderer);
  // The moment a start-up is measured to (bench/startup.sh).
  if (!std::exchange(_window->shown, true)) Log::Info("The first frame is on screen.");
  WindowHost::FrameShown(++_window->framesShown);
}

std::string WindowBackend::RendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(_window->renderer, &info) != 0) return {};
  return info.name;
}

double WindowBackend::RefreshRate() const {
  if (WindowHost::PacesFrames()) return 0;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(_window->window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return UsualRefreshRate;
  return mode.refresh_rate;
}

Canvas& WindowBackend::GetCanvas() { return *_window->canvas; }

void WindowBackend::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(_window->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(_window->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  _window->UpdateScreenSize();
}

}  // namespace platform
