/*
 * Taps its way through the game's screens with a scripted pointer. Frame looks at which panel is
 * open, picks at most one button and presses it, and the next call lifts the pointer. Between taps
 * it waits on the scene's clock, so a tap that had no effect is repeated while the panel stays
 * open.
 */
#include "game/sim/ScreenPilot.h"

#include <string_view>

#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/UIRoot.h"

namespace game {
namespace {

// The button named `name`, found among hidden panels too.
platform::GameObject& FindButton(const platform::Scene& scene, std::string_view name) {
  // The name alone is not enough: an object without a GameButton is passed over, and the first
  // match wins.
  for (const auto& object : scene.Objects()) {
    if (object->Name() == name && object->GetComponent<common::GameButton>()) return *object;
  }
  throw platform::Exception("The scene has no button " + std::string(name) + ".");
}

// A missing panel counts as closed, and so does one still moving in or out.
bool Open(const platform::Ref<common::TweenPanel>& panel) {
  return panel && panel->State() == common::TweenPanelState::Opened;
}

}  // namespace

ScreenPilot::ScreenPilot(platform::Scene& scene, const UI& ui, platform::ScriptedInput& input, bool takeContinue)
    : _scene(scene),
      _ui(ui),
      _input(input),
      _takeContinue(takeContinue),
      _play(FindButton(scene, "PlayButton")),
      _abort(FindButton(scene, "AbortButton")),
      _watchOffer(FindButton(scene, "WatchButton")),
      _declineOffer(FindButton(scene, "Continue.NoThanks")),
      _closeItem(FindButton(scene, "CloseButton")),
      _backToMenu(FindButton(scene, "MenuButton")) {}

bool ScreenPilot::AtMenu() const { return !_ui.MenuPanels.empty() && Open(_ui.MenuPanels[0]); }

void ScreenPilot::Frame(bool playAnother, bool abort) {
  // The release takes a frame of its own, so a press and the next tap never share one.
  if (_pressedAt) {
    _input.PointerUp(*_pressedAt);
    _pressedAt.reset();
    return;
  }
  if (_scene.Clock().TimeAsDouble() < _nextTap) return;
  // The first match wins. When `abort` is set but the in-game panel is not open, the other panels
  // are still handled.
  if (abort && !_ui.IngamePanels.empty() && Open(_ui.IngamePanels[0])) {
    Tap(*_abort);
  } else if (Open(_ui.ContinuePanel)) {
    Tap(_takeContinue ? *_watchOffer : *_declineOffer);
  } else if (Open(_ui.ItemUnlockedPanel)) {
    Tap(*_closeItem);
  } else if (Open(_ui.ResultPanel)) {
    Tap(*_backToMenu);
  } else if (playAnother && AtMenu()) {
    Tap(*_play);
  }
}

void ScreenPilot::Tap(const platform::GameObject& button) {
  // The button's world position is taken into the UI's own space first, since UIToScreen works
  // from UI units.
  const platform::Vector3 local = _ui.GetTransform().InverseTransformPoint(button.GetTransform().Position());
  const platform::Vector2 pixels = platform::UIRoot::UIToScreen(local.XY());
  _input.PointerDown(pixels);
  _pressedAt = pixels;
  // A tap at 10.0 s of game time allows the next one from 10.5 s.
  _nextTap = _scene.Clock().TimeAsDouble() + RetapSeconds;
}

}  // namespace game
