#pragma once

#include "game/audio/AudioPlayer.h"
#include "game/flow/UI.h"
#include "game/run/Engine.h"
#include "game/scene/DebugTools.h"
#include "game/scene/PlayField.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace game {

// The whole game as one scene, built in code: the camera and the sky, the play field, the
// thrown objects' templates and collision layers, the audio player, the analytics set-up, the
// screens, the small tools as `debug` switches them, and Engine and UI wired to all of it. The
// components wake in creation order once it is built, Engine first, so that the localization
// table is loaded before any text is shown; the run's events reach their listeners in the same
// order. A reference that the building leaves unset fails Build, named (common::Wiring).
struct GameScene {
  Engine* engine = nullptr;
  game::UI* ui = nullptr;
  platform::Camera* camera = nullptr;
  PlayField field;
  AudioPlayer* audio = nullptr;

  static GameScene Build(platform::Scene& scene, const DebugSwitches& debug = {});
};

}  // namespace game
