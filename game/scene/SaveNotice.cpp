/*
 * Shows a small card for a while whenever the profile's SaveFailed event fires. Show notes the
 * time and activates the card; Update works out its alpha and height from the time elapsed, and
 * hides it at the end. An empty _shownAt means that nothing is showing.
 */
#include "game/scene/SaveNotice.h"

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

SaveNotice& SaveNotice::Build(Widgets& w, platform::GameObject& root) {
  platform::GameObject& holder = w.Object("SaveNotice", root, {0, 0});
  platform::GameObject& notice = w.Object("Notice", holder, {0, TopY});
  auto& panel = notice.AddComponent<platform::Panel>();
  w.Card(notice, {0, 0}, {NoticeWidth, NoticeHeight});
  w.Sprite("Icon", notice, {-NoticeWidth / 2 + 40, 2}, {40, 40}, "Warning");
  w.Text("SaveFailed", notice, {24, 0}, NoticeWidth - 110, Look::Small, Look::Text);
  notice.SetActive(false);
  // On the holder, so that hiding the notice below does not switch off the component that has to
  // bring it back.
  auto& saveNotice = holder.AddComponent<SaveNotice>();
  saveNotice.Notice = panel;
  saveNotice.Place = {0, TopY};
  return saveNotice;
}

void SaveNotice::OnEnable() {
  // OnDisable comes before the component goes, and unsubscribes.
  _subscription = GetContext().Get<Profile>().SaveFailed.Subscribe([this] { Show(); });
}

void SaveNotice::OnDisable() {
  GetContext().Get<Profile>().SaveFailed.Unsubscribe(_subscription);
  // A notice left half faded would come back so when the object is enabled again.
  _shownAt.reset();
  if (Notice) Notice->Owner().SetActive(false);
}

void SaveNotice::Show() {
  // A further failure while the notice is up starts it again from the beginning.
  _shownAt = Clock().UnscaledTimeAsDouble();
  if (!Notice) return;
  Notice->SetAlpha(0);
  Notice->Owner().SetActive(true);
}

void SaveNotice::Update() {
  if (!_shownAt || !Notice) return;
  const auto elapsed = static_cast<float>(Clock().UnscaledTimeAsDouble() - *_shownAt);
  const float fadeIn = std::clamp(elapsed / FadeInSeconds, 0.0f, 1.0f);
  // Stays clamped at 1 until the last FadeOutSeconds, then falls to 0.
  const float fadeOut =
      std::clamp((FadeInSeconds + ShownSeconds + FadeOutSeconds - elapsed) / FadeOutSeconds, 0.0f, 1.0f);
  if (fadeOut <= 0) {
    _shownAt.reset();
    Notice->Owner().SetActive(false);
    return;
  }
  // Eased in, so that it settles rather than stops.
  const float settled = 1 - (1 - fadeIn) * (1 - fadeIn);
  Notice->SetAlpha(std::min(settled, fadeOut));
  // Comes down from above: halfway through the fade-in, settled is 0.75, so y is 428 + 24 * 0.25 =
  // 434.
  Notice->Owner().GetTransform().SetLocalPosition({Place.x, Place.y + SlideDistance * (1 - settled), 0});
}

}  // namespace game
