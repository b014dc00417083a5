/*
 * Plays a script's steps into a real window, with time counted in frames instead of measured.
 * PollInput runs the steps that are due, NextFrameSeconds moves the frame count on, and Present
 * draws and writes the screenshots queued by the steps. The window and the scene are held by
 * reference and must outlive this object.
 */
#include "game/shell/ScriptedWindow.h"

#include "common/runtime/CRandom.h"
#include "game/run/GameRandom.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Png.h"
#include "platform/system/Application.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/UIRoot.h"

namespace game {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

}  // namespace

ScriptedWindow::ScriptedWindow(platform::WindowBackend& window, PlayScript script, platform::Scene& scene)
    : _window(window), _script(std::move(script)), _scene(scene) {}

platform::Backend::Events ScriptedWindow::PollInput(platform::Input& input) {
  const Events events = _window.PollInput(input);
  // A step is due in the frame whose start has reached its time (half a frame early, so that
  // a time written as a multiple of a frame is not a frame late from rounding).
  const double now = static_cast<double>(_frames) * FrameSeconds + FrameSeconds / 2;
  // Frame 120 looks up to 120.5 / 60 = 2.008 s, so a step at 2.0 runs there and not in frame 119
  // (1.992 s). All steps due run in one go, and `_next` only moves forward, so each runs once.
  const auto& steps = _script.Steps();
  while (_next < steps.size() && steps[_next].seconds <= now) Run(steps[_next++]);
  // After the window's own input and after the steps, so that what they queued counts in this same
  // frame.
  _input.Poll(input);
  return events;
}

void ScriptedWindow::Run(const PlayScript::Step& step) {
  using Action = PlayScript::Action;
  const platform::Vector2 pixels = platform::UIRoot::UIToScreen(step.point);
  switch (step.action) {
    case Action::Key:
      _input.Tap(step.key);
      break;
    case Action::PointerDown:
      _input.PointerDown(pixels);
      break;
    case Action::PointerMove:
      _input.PointerMove(pixels);
      break;
    case Action::PointerUp:
      _input.PointerUp(pixels);
      break;
    case Action::Shot:
      // Only queued: the frame is not drawn yet, so Present writes the file.
      _shots.push_back(step.text);
      break;
    case Action::Language:
      _scene.GetContext().Get<platform::LocalizationTable>().SetLanguage(step.text);
      break;
    case Action::Seed: {
      // Parse has already checked that the text is a whole 64-bit number, so this does not throw.
      const std::uint64_t seed = std::stoull(step.text);
      // The game draws from two random sources; both get the seed, or a replay would differ.
      GameRandom::Of(_scene).Seed(seed);
      common::CRandom::SetByteSource(common::CRandom::SeededBytes(seed));
      break;
    }
    case Action::Quit:
      platform::Application::Quit();
      break;
  }
}

double ScriptedWindow::NextFrameSeconds() {
  ++_frames;
  return FrameSeconds;
}

void ScriptedWindow::Present(platform::Scene& scene) {
  if (_shots.empty()) {
    _window.Present(scene);
    return;
  }
  // Must be on before the frame is drawn for LastFrame to hold it.
  _window.SetKeepLastFrame(true);
  _window.Present(scene);
  _window.SetKeepLastFrame(false);
  for (const std::string& file : _shots) {
    try {
      platform::Png::Write(file, _window.LastFrame());
    } catch (const std::exception& error) {
      // A shot that fails is logged and counted, and the remaining ones are still written.
      platform::Log::Error(error.what());
      ++_failedShots;
    }
  }
  _shots.clear();
}

}  // namespace game
