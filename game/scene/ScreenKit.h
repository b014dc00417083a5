#pragma once

#include "game/flow/UI.h"
#include "game/run/Engine.h"
#include "game/scene/Widgets.h"
#include "platform/core/GameObject.h"

namespace game {

// What every screen's builder works with: the widget factory, the UI root, and the two
// components whose operations the buttons call. Each builder sets the fields of `ui` that
// belong to its screen.
struct ScreenKit {
  Widgets& widgets;
  platform::GameObject& root;
  game::UI& ui;
  game::Engine& engine;
};

}  // namespace game
