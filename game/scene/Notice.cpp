/*
 * Builds a notice that events raise and a single time stamp runs. OnEnable subscribes to the
 * events, Show stamps the time and picks the line, and Update works out opacity and height from
 * the time elapsed since, clearing the stamp at the end. Nothing adds up from frame to frame, so a
 * new event restarts the notice just by overwriting the stamp.
 */
#include "game/scene/Notice.h"

#include <algorithm>

#include "game/profile/Profile.h"
#include "game/scene/Look.h"
#include "platform/time/GameClock.h"

namespace game {
namespace {

constexpr float NoticeWidth = 500;
constexpr float NoticeHeight = 76;
constexpr float TopY = 428;
constexpr float SlideDistance = 24;

}  // namespace

Notice& Notice::Build(Widgets& w, platform::GameObject& root) {
  platform::GameObject& holder = w.Object("Notice", root, {0, 0});
  platform::GameObject& card = w.Object("Card", holder, {0, TopY});
  auto& panel = card.AddComponent<platform::Panel>();
  w.Card(card, {0, 0}, {NoticeWidth, NoticeHeight});
  w.Sprite("Icon", card, {-NoticeWidth / 2 + 40, 2}, {40, 40}, "Warning");
  const auto line = [&](std::string_view key) -> platform::GameObject& {
    return w.Text(key, card, {24, 0}, NoticeWidth - 110, Look::Small, Look::Text).Owner();
  };
  auto& notice = holder.AddComponent<Notice>();
  notice.SaveFailedLine = line("SaveFailed");
  notice.LinkFailedLine = line("LinkFailed");
  // Only the card is switched off; the component sits on the holder, which stays active to hear
  // the events.
  card.SetActive(false);
  notice.Card = panel;
  notice.Place = {0, TopY};
  return notice;
}

void Notice::OnEnable() {
  // OnDisable comes before the component goes, and unsubscribes.
  _saveSubscription = GetContext().Get<Profile>().SaveFailed.Subscribe([this] { Show(SaveFailedLine); });
  // UI must be set before the notice is enabled; one assigned later goes unheard until the next
  // enabling.
  if (UI) _linkSubscription = UI->LinkFailed.Subscribe([this] { Show(LinkFailedLine); });
}

void Notice::OnDisable() {
  GetContext().Get<Profile>().SaveFailed.Unsubscribe(_saveSubscription);
  if (UI) UI->LinkFailed.Unsubscribe(_linkSubscription);
  // A notice left half faded would come back so when the object is enabled again.
  _shownAt.reset();
  if (Card) Card->Owner().SetActive(false);
}

void Notice::Show(const platform::Ref<platform::GameObject>& line) {
  _shownAt = Clock().UnscaledTimeAsDouble();
  if (!Card) return;
  // Both lines stand at the same spot on the card, so the other one has to go.
  for (const platform::Ref<platform::GameObject>& each : {SaveFailedLine, LinkFailedLine}) {
    if (each) each->SetActive(each == line);
  }
  // Clears the opacity left by an earlier showing, so that the card does not flash before the next
  // Update.
  Card->SetAlpha(0);
  Card->Owner().SetActive(true);
}

void Notice::Update() {
  if (!_shownAt || !Card) return;
  const auto elapsed = static_cast<float>(Clock().UnscaledTimeAsDouble() - *_shownAt);
  const float fadeIn = std::clamp(elapsed / FadeInSeconds, 0.0f, 1.0f);
  // Stays clamped at 1 until 2.75 s, then falls to 0 at 0.25 + 2.5 + 0.6 = 3.35 s; at 3.05 s it is
  // 0.5.
  const float fadeOut =
      std::clamp((FadeInSeconds + ShownSeconds + FadeOutSeconds - elapsed) / FadeOutSeconds, 0.0f, 1.0f);
  if (fadeOut <= 0) {
    _shownAt.reset();
    Card->Owner().SetActive(false);
    return;
  }
  // Eased in, so that it settles rather than stops.
  const float settled = 1 - (1 - fadeIn) * (1 - fadeIn);
  Card->SetAlpha(std::min(settled, fadeOut));
  // Halfway through the fade-in `settled` is 0.75, so the card stands 24 x 0.25 = 6 units above
  // its place.
  Card->Owner().GetTransform().SetLocalPosition({Place.x, Place.y + SlideDistance * (1 - settled), 0});
}

}  // namespace game
