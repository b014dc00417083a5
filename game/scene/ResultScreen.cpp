/*
 * Builds the result panel as one card with its captions, labels and menu button, and stores in
 * kit.ui the parts that are needed after building.
 */
#include "game/scene/ResultScreen.h"

#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"

namespace game {

void ResultScreen::Build(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  common::TweenPanel& panel = w.Panel("Result", kit.root, common::TweenDirection::Right);
  platform::GameObject& card = w.Card(panel.Owner(), {0, 10}, {460, 520}).Owner();
  w.Text("Result.Title", card, {0, 190}, 400, Look::Button, Look::Text);
  w.Text("Result.Score", card, {0, 118}, 400, Look::Small, Look::Accent);
  // Label, unlike Text, attaches no localization key, so both numbers are left without text here.
  kit.ui.Result = w.Label("Score", card, {0, 40}, 400, 120, Look::Text);
  kit.ui.MaxScore = w.Label("Max", card, {0, -60}, 400, Look::Body, Look::Accent);
  common::GameButton& back =
      w.PrimaryButton("MenuButton", card, {0, -170}, {300, 100}, "Result.Menu", kit.ui, "ReturnToMenu");
  back.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;
  kit.ui.ResultPanel = panel;
}

}  // namespace game
