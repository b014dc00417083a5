#include "game/scene/RunScreen.h"

#include "game/scene/EdgeAnchor.h"
#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"
#include "game/scene/PauseVeil.h"
#include "game/scene/Pulse.h"

namespace game {
namespace {

// The top row's distance below the top of the safe area.
constexpr float TopRow = -68;
constexpr int HeartCount = 3;
constexpr float HeartSpacing = 58;
// The heart glyph with its rim, and the empty heart behind it.
constexpr float HeartSize = 55;
constexpr float RunButtonSize = 74;
constexpr float ResumeY = -250;
constexpr float ResumeWidth = 360;

// Kept `offset` from the safe area's top edge and from its left (-1) or right (1) edge or
// its centre line (0).
void AnchorToTop(platform::GameObject& object, float side, platform::Vector2 offset) {
  auto& anchor = object.AddComponent<EdgeAnchor>();
  anchor.Side = {side, 1};
  anchor.Offset = offset;
}

void BuildHearts(ScreenKit& kit, platform::GameObject& hud) {
  Widgets& w = kit.widgets;
  platform::GameObject& row = w.Object("Hearts", hud, {0, 0});
  AnchorToTop(row, -1, {50, TopRow});
  for (int i = 0; i < HeartCount; ++i) {
    // A lost heart leaves an empty one behind, so that the row is seen even with none left.
    w.Sprite("Lost", row, {i * HeartSpacing, 0}, {HeartSize, HeartSize}, "HeartEmpty");
    kit.ui.Hearts.push_back(w.Sprite("Heart", row, {i * HeartSpacing, 0}, {HeartSize, HeartSize}, "Heart"));
  }
}

void BuildButtons(ScreenKit& kit, platform::GameObject& hud) {
  Widgets& w = kit.widgets;
  platform::GameObject& row = w.Object("RunButtons", hud, {0, 0});
  AnchorToTop(row, 1, {-54, TopRow});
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
  platform::GameObject& warning = w.Object("Warning", hud, {0, 0});
  AnchorToTop(warning, 0, {0, TopRow - 82});
  platform::Label& text = w.Text("LastChance", warning, {26, 0}, 300, Look::Body, Look::Warning);
  // A white rim, at least two pixels wide, that the red reads 4.5:1 against.
  text.SetEffect(platform::TextEffect::OutlineShadow);
  text.SetEffectColor(Look::OnSky);
  w.Sprite("Icon", warning, {-156, 2}, {44, 44}, "Warning");
  warning.AddComponent<Pulse>();
  warning.SetActive(false);
  kit.ui.Warning = warning;
}

PauseVeil& BuildVeil(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  platform::GameObject& holder = w.Object("PauseVeil", kit.root, {0, 0});
  platform::GameObject& veil = w.Object("Veil", holder, {0, 0});
  // Larger than any screen, so that its soft rim lies beyond the edges.
  w.Sprite("Dim", veil, {0, 0}, {6000, 3000}, "White", Look::Veil);
  platform::Label& paused = w.Text("Paused", veil, {0, 230}, 520, Look::Title, Look::OnSky);
  Widgets::RimForSky(paused);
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
  // Three digits at full size between the hearts and the buttons; more shrink to fit.
  platform::Label& score = w.Label("Score", hud.Owner(), {0, 0}, 170, Look::Score, Look::OnSky);
  AnchorToTop(score.Owner(), 0, {0, TopRow - 4});
  Widgets::RimForSky(score);
  kit.ui.Score = score;
  BuildHearts(kit, hud.Owner());
  BuildButtons(kit, hud.Owner());
  BuildWarning(kit, hud.Owner());
  kit.ui.IngamePanels = {hud};
  veil.Run = hud;
}

}  // namespace game
