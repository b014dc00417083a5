#include "game/scene/ResultScreen.h"

#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"
#include "game/scene/Ribbon.h"
#include "game/scene/StarBurst.h"

namespace game {
namespace {

// Shown by UI for a new best score: a ribbon over the card's top edge, and a burst of stars
// behind the score (made first, so that the score is drawn over them).
platform::GameObject& BuildNewRecord(Widgets& w, platform::GameObject& card, float top, platform::Vector2 score) {
  platform::GameObject& record = w.Object("NewRecord", card, {0, 0});
  StarBurst::Build(w, record, score, 260, 0.5f, 40);
  Ribbon::Build(w, "Ribbon", record, {0, top}, 300, "Result.NewBest", Look::Body, Look::Primary, Look::PrimaryText);
  record.SetActive(false);
  return record;
}

}  // namespace

void ResultScreen::Build(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  common::TweenPanel& panel = w.Panel("Result", kit.root, common::TweenDirection::Right);
  platform::GameObject& card = w.Card(panel.Owner(), {0, 10}, {460, 520}).Owner();
  kit.ui.NewRecord = BuildNewRecord(w, card, 260, {0, 40});
  w.Text("Result.Title", card, {0, 190}, 400, Look::Button, Look::Text);
  w.Text("Result.Score", card, {0, 118}, 400, Look::Small, Look::Accent);
  kit.ui.Result = w.Label("Score", card, {0, 40}, 400, 120, Look::Text);
  kit.ui.MaxScore = w.Label("Max", card, {0, -60}, 400, Look::Body, Look::Accent);
  common::GameButton& back =
      w.PrimaryButton("MenuButton", card, {0, -170}, {300, 100}, "Result.Menu", kit.ui, "ReturnToMenu");
  back.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;
  kit.ui.ResultPanel = panel;
}

}  // namespace game
