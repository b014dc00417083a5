/*
 * Lays out the continue offer on a card inside a tweened panel and hands that panel to the UI.
 * Both buttons reach kit.ui by method name, so renaming a method there means changing the string
 * here.
 */
#include "game/scene/ContinueScreen.h"

#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"
#include "game/scene/Ribbon.h"
#include "platform/physics/BoxCollider2D.h"

namespace game {

void ContinueScreen::Build(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  common::TweenPanel& panel = w.Panel("Continue", kit.root, common::TweenDirection::Right);
  platform::GameObject& card = w.Card(panel.Owner(), {0, 10}, {460, 540}).Owner();
  w.Text("Continue.Title", card, {0, 200}, 400, Look::Button, Look::Text);
  // The terms, said once before the continued run begins at its last chance.
  Ribbon::Build(w, "Terms", card, {0, 270}, 440, "Continue.NoHearts", Look::Small, Look::Text, Look::OnSky);
  w.Sprite("Video", card, {0, 78}, {130, 130}, "Video");
  w.Text("Continue.Watch", card, {0, -22}, 420, Look::Body, Look::Text);
  common::GameButton& watch =
      w.PrimaryButton("WatchButton", card, {0, -110}, {320, 100}, "Continue.Button", kit.ui, "ShowAds");
  // Return is tied to accepting the offer, not to declining it.
  watch.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;

  // Declining is a plain text button, quieter than the offer.
  platform::Label& skipText = w.Text("Continue.NoThanks", card, {0, -200}, 360, Look::Body, Look::Accent);
  // The area to press is given its own size, narrower than the 360 allowed for the text.
  skipText.Owner().AddComponent<platform::BoxCollider2D>().SetSize({300, 70});
  // Set up field by field, where PrimaryButton above takes its listener and method as arguments.
  auto& skip = skipText.Owner().AddComponent<common::GameButton>();
  skip.Listener = kit.ui;
  skip.Method = "SkipAds";
  skip.ColorUp = Look::Accent;
  skip.ColorDown = Look::IconPressed;
  skip.ScaleDown = 0.94f;
  // Handed over last, when everything on the panel is in place.
  kit.ui.ContinuePanel = panel;
}

}  // namespace game
