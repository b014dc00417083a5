/*
 * Builds the menu as three separate panels, which slide in different directions, and fills each
 * with its own helper. Buttons are bound to Engine or UI by method name, and UI is handed the
 * parts it drives later: the hand, the sound button's sprite and the panels.
 */
#include "game/scene/MenuScreen.h"

#include "game/scene/BestScoreText.h"
#include "game/scene/KeyShortcut.h"
#include "game/scene/Look.h"
#include "platform/ui/TweenPosition.h"

namespace game {
namespace {

constexpr float ButtonRowY = -405;
constexpr float RoundButtonSize = 92;

void BuildTitle(ScreenKit& kit, platform::GameObject& panel) {
  Widgets& w = kit.widgets;
  platform::Label& title = w.Text("Title", panel, {0, 332}, 520, Look::Title, Look::OnSky);
  Widgets::RimForSky(title);

  common::GameButton& play = w.PrimaryButton("PlayButton", panel, {0, -215}, {300, 104}, "Play", kit.engine, "Play");
  play.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;

  platform::Label& best = w.Label("Best", panel, {0, -300}, 420, Look::Body, Look::OnSky);
  Widgets::RimForSky(best);
  best.Owner().AddComponent<BestScoreText>();
}

void BuildSwipeHint(ScreenKit& kit, platform::GameObject& panel) {
  Widgets& w = kit.widgets;
  // The first entry spells out std::tuple to fix the list's element type, which lets the second be
  // plain braces.
  for (const auto& [key, y, size] :
       {std::tuple{"SwipeHint", 262.0f, Look::Body}, {"SwipeHint.Keys", 227.0f, Look::Small}}) {
    platform::Label& text = w.Text(key, panel, {0, y}, 500, size, Look::OnSky);
    Widgets::RimForSky(text);
  }
  // The hand slides from one side to the other; UI plays its tween forward and back in turn.
  platform::Sprite& hand = w.Sprite("SwipeTip", panel, {-90, 146}, {78, 78}, "Swipe");
  auto& slide = hand.Owner().AddComponent<platform::TweenPosition>();
  // Starts where the sprite was placed, so the hand does not jump when the tween begins.
  slide.From = {-90, 146, 0};
  slide.To = {90, 146, 0};
  slide.SetDuration(Look::SwipeHintSlide);
  slide.SetCurve(platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
  // Off until UI plays it; till then the hand rests at the left end, x = -90.
  slide.SetEnabled(false);
  kit.ui.SwipeTip = hand.Owner();
}

void BuildButtonRow(ScreenKit& kit, platform::GameObject& panel) {
  Widgets& w = kit.widgets;
  struct Entry {
    const char* name;
    const char* icon;
    const char* method;
  };
  static constexpr Entry entries[] = {{"SoundButton", "Sound", "Mute"},
                                      {"RateButton", "Rate", "Rate"},
                                      {"LeaderboardButton", "Leaderboard", "OpenLeaderboard"},
                                      {"AchievementsButton", "Achievements", "OpenAchievements"}};
  // Centres four buttons 112 apart on x = 0: -168, -56, 56 and 168, with gaps of 112 - 92 = 20
  // between them. Another number of entries needs another start: half of one less than the count,
  // times 112.
  float x = -1.5f * 112;
  for (const Entry& entry : entries) {
    common::GameButton& button =
        w.RoundButton(entry.name, panel, {x, ButtonRowY}, RoundButtonSize, entry.icon, kit.ui, entry.method);
    // Compared as a string_view, since == on two char pointers would compare addresses rather than
    // letters.
    if (std::string_view(entry.name) == "SoundButton") kit.ui.SoundButton = button.Sprite();
    x += 112;
  }
}

}  // namespace

void MenuScreen::Build(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  common::TweenPanel& main = w.Panel("Menu", kit.root, common::TweenDirection::Up, true);
  common::TweenPanel& hint = w.Panel("SwipeHint", kit.root, common::TweenDirection::Left, true);
  common::TweenPanel& row = w.Panel("MenuButtons", kit.root, common::TweenDirection::Down, true);
  BuildTitle(kit, main.Owner());
  BuildSwipeHint(kit, hint.Owner());
  BuildButtonRow(kit, row.Owner());
  // The order counts, as the panels are told apart by index: the hint has to stay second.
  kit.ui.MenuPanels = {main, hint, row};
}

}  // namespace game
