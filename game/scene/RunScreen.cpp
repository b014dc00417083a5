#include "game/scene/RunScreen.h"

#include "game/scene/EdgeAnchor.h"
#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"
#include "game/scene/PauseVeil.h"
#include "game/scene/Pulse.h"

namespace game {
namespace {

constexpr float TopRow = 432;
constexpr int HeartCount = 3;
constexpr float HeartSpacing = 58;
constexpr float RunButtonSize = 74;
constexpr float ResumeY = -250;
constexpr float ResumeWidth = 360;

void Anchor(platform::GameObject& object, float side, float offset) {
  auto& anchor = object.AddComponent<EdgeAnchor>();
  anchor.Side = side;
  anchor.Offset = offset;
}

void BuildHearts(ScreenKit& kit, platform::GameObject& hud) {
  Widgets& w = kit.widgets;
  platform::GameObject& row = w.Object("Hearts", hud, {0, TopRow});
  Anchor(row, -1, 50);
  for (int i = 0; i < HeartCount; ++i) {
    // A lost heart leaves its grey outline behind.
    w.Sprite("Lost", row, {i * HeartSpacing, 0}, {50, 50}, "HeartEmpty", Look::LostHeart);
    kit.ui.Hearts.push_back(w.Sprite("Heart", row, {i * HeartSpacing, 0}, {52, 52}, "Heart"));
  }
}

void BuildButtons(ScreenKit& kit, platform::GameObject& hud) {
  Widgets& w = kit.widgets;
  platform::GameObject& row = w.Object("RunButtons", hud, {0, TopRow});
  Anchor(row, 1, -54);
  common::GameButton& abort = w.RoundButton("AbortButton", row, {0, 0}, RunButtonSize, "Abort", kit.ui, "Abort");
  // Its own tap guard, so that it also works while the game is paused.
  abort.Shared = false;
  common::GameButton& pause = w.RoundButton("PauseButton", row, {-96, 0}, RunButtonSize, "Pause", kit.ui, "Pause");
  // No guard: the guard's game time stands still while paused, and it must resume.
  pause.TapTimeout = 0;
  pause.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Space;
  kit.ui.PauseButton = pause.Sprite();
  kit.ui.AbortButton = abort.Owner();
}

void BuildWarning(ScreenKit& kit, platform::GameObject& hud) {
  Widgets& w = kit.widgets;
  platform::GameObject& warning = w.Object("Warning", hud, {0, 350});
  platform::Label& text = w.Text("LastChance", warning, {26, 0}, 300, Look::Body, Look::Warning);
  text.SetEffect(platform::TextEffect::Outline);
  text.SetEffectColor(RgbHex(0xFFFFFF));
  w.Sprite("Icon", warning, {-156, 2}, {44, 44}, "Warning");
  warning.AddComponent<Pulse>();
  warning.SetActive(false);
  kit.ui.Warning = warning;
}

PauseVeil& BuildVeil(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  platform::GameObject& holder = w.Object("PauseVeil", kit.root, {0, 0});
  platform::GameObject& veil = w.Object("Veil", holder, {0, 0});
  // Larger than the screen, so that its soft rim lies beyond the edges.
  w.Sprite("Dim", veil, {0, 0}, {6000, 1400}, "White", Look::Veil);
  platform::Label& paused = w.Text("Paused", veil, {0, 230}, 520, Look::Title, Look::OnSky);
  paused.SetEffect(platform::TextEffect::Shadow);
  paused.SetEffectColor(Look::SoftShadow);
  // The large way back, under the panda in the middle of the veil; Return presses it, Space the
  // pause button.
  common::GameButton& resume =
      w.PrimaryButton("ResumeButton", veil, {0, ResumeY}, {ResumeWidth, 110}, "Resume", kit.ui, "Resume");
  resume.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;
  veil.SetActive(false);
  auto& pauseVeil = holder.AddComponent<PauseVeil>();
  pauseVeil.Veil = veil;
  return pauseVeil;
}

}  // namespace

void RunScreen::Build(ScreenKit& kit) {
  PauseVeil& veil = BuildVeil(kit);
  Widgets& w = kit.widgets;
  common::TweenPanel& hud = w.Panel("Hud", kit.root, common::TweenDirection::Up);
  platform::Label& score = w.Label("Score", hud.Owner(), {0, TopRow - 4}, 260, Look::Score, Look::OnSky);
  score.SetEffect(platform::TextEffect::Shadow);
  score.SetEffectColor(Look::SoftShadow);
  kit.ui.Score = score;
  BuildHearts(kit, hud.Owner());
  BuildButtons(kit, hud.Owner());
  BuildWarning(kit, hud.Owner());
  kit.ui.IngamePanels = {hud};
  veil.Run = hud;
}

}  // namespace game
