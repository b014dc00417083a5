#pragma once

#include <optional>

#include "game/flow/UI.h"
#include "platform/base/Vector2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"

namespace game {

// Goes through the game's screens as a player would, tapping the buttons with the pointer
// where they stand on the screen, once their panel is fully open: the item card's close
// button, the result's way back to the menu, the continue offer's video when continues are
// taken and its "no thanks" otherwise, the menu's play button while another run is wanted,
// and the abort button when a run is to be cut short. A tap that the buttons' tap guard
// refuses is tried again RetapSeconds later.
class ScreenPilot {
 public:
  static constexpr double RetapSeconds = 0.5;

  // Throws platform::Exception when a button it needs is not in the scene.
  ScreenPilot(platform::Scene& scene, const UI& ui, platform::ScriptedInput& input, bool takeContinue);

  // Before every frame: taps what the screens on display call for, a play only when
  // `playAnother`, the abort button only when `abort`.
  void Frame(bool playAnother, bool abort);
  // The menu stands open.
  bool AtMenu() const;

 private:
  void Tap(const platform::GameObject& button);

  const platform::Scene& _scene;
  const UI& _ui;
  platform::ScriptedInput& _input;
  const bool _takeContinue;
  platform::Ref<platform::GameObject> _play;
  platform::Ref<platform::GameObject> _abort;
  platform::Ref<platform::GameObject> _watchOffer;
  platform::Ref<platform::GameObject> _declineOffer;
  platform::Ref<platform::GameObject> _closeItem;
  platform::Ref<platform::GameObject> _backToMenu;
  // Where the pointer went down, to lift it there in the next frame.
  std::optional<platform::Vector2> _pressedAt;
  double _nextTap = 0;
};

}  // namespace game
