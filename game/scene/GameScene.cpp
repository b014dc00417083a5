/*
 * Puts the scene together in two passes: first it creates the objects and components in the order
 * in which they are to wake, then it fills in the references between them. The screens receive
 * Engine and UI through the ScreenKit while those two are still unwired, so a screen's Build may
 * point at them but not rely on what they refer to. The pointers handed back refer to objects that
 * live in the scene.
 */
#include "game/scene/GameScene.h"

#include "common/runtime/Wiring.h"
#include "game/flow/BackKey.h"
#include "game/run/RunAnalytics.h"
#include "game/run/RunPageState.h"
#include "game/run/RunSounds.h"
#include "game/scene/AudioRig.h"
#include "game/scene/BallTemplates.h"
#include "game/scene/CollisionLayers.h"
#include "game/scene/ContinueScreen.h"
#include "game/scene/HitShake.h"
#include "game/scene/ItemUnlockedScreen.h"
#include "game/scene/MenuScreen.h"
#include "game/scene/Notice.h"
#include "game/scene/ResultScreen.h"
#include "game/scene/RunScreen.h"
#include "game/scene/ScreenKit.h"
#include "game/scene/Sky.h"
#include "game/scene/Widgets.h"
#include "game/services/AnalyticsSetup.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRoot.h"

namespace game {

GameScene GameScene::Build(platform::Scene& scene, const DebugSwitches& debug) {
  CollisionLayers::Install(scene);
  BallTemplates::Register(scene);
  GameScene built;
  // Components created under this scope wake only when it ends, so one that reads a reference on
  // waking, as Notice does with its UI, finds it set.
  const platform::Scene::ConstructionScope scope(scene);
  Engine& engine = scene.CreateObject("Engine").AddComponent<Engine>();
  built.engine = &engine;
  // Next in the update order, where Engine stood, before the panda reads its keys.
  BackKey& backKey = engine.Owner().AddComponent<BackKey>();
  built.camera = &Sky::Build(scene);
  built.field = PlayField::Build(scene);
  built.audio = &AudioRig::Build(scene);
  scene.CreateObject("Analytics").AddComponent<AnalyticsSetup>(scene.GetContext().Get<platform::Settings>());

  platform::GameObject& root = scene.CreateObject("UI Root");
  root.AddComponent<platform::UIRoot>();
  game::UI& ui = root.AddComponent<game::UI>();
  built.ui = &ui;
  // They hear the run's events after the screens: at a stop the item that the result flow
  // unlocks is reported before the score.
  engine.Owner().AddComponent<RunAnalytics>();
  engine.Owner().AddComponent<RunSounds>();
  engine.Owner().AddComponent<RunPageState>();
  Widgets widgets(scene);
  ScreenKit kit{widgets, root, ui, engine};
  MenuScreen::Build(kit);
  RunScreen::Build(kit);
  ContinueScreen::Build(kit);
  ItemUnlockedScreen::Build(kit);
  ResultScreen::Build(kit);
  // Comes after the five screens, as the notice lies over only those built before it.
  Notice::Build(widgets, root).UI = ui;
  DebugTools::Build(kit, debug);

  const PlayField& field = built.field;
  engine.Stage = *field.stage;
  engine.Branches = {*field.branches[0], *field.branches[1]};
  engine.Winds = {*field.winds[0], *field.winds[1]};
  engine.Balls = *field.balls;
  engine.Panda = *field.panda;
  // The states' names are read from the panda's own clips, so the shake still matches if a clip is
  // renamed.
  auto& shake = built.camera->Owner().AddComponent<HitShake>();
  shake.Watched = field.panda->Animator;
  shake.States = {field.panda->HitAnimation.Name(), field.panda->FallAnimation.Name()};
  ui.Engine = engine;
  ui.Panda = *field.panda;
  ui.Stage = *field.stage;
  backKey.UI = ui;
  // Has to stay after the last assignment: any earlier, it would report references that are merely
  // not set yet.
  common::Wiring::Check(scene);
  return built;
}

}  // namespace game
