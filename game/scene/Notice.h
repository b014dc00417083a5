#pragma once

#include <optional>

#include "game/flow/UI.h"
#include "game/scene/Look.h"
#include "game/scene/Widgets.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"

namespace game {

// A short notice near the top of the screen, over every screen: that progress cannot be saved
// (every failed save of the profile, its SaveFailed) or that a link could not be opened (UI's
// LinkFailed). Each such event shows it with its own line, or shows it from the start again. It
// slides in as it fades in, stays a moment and fades out, in real time, so that neither the
// game's pause nor a slow frame holds it on screen.
class Notice final : public platform::Component {
 public:
  static constexpr float FadeInSeconds = Look::NoticeFadeIn;
  static constexpr float ShownSeconds = Look::NoticeShown;
  static constexpr float FadeOutSeconds = Look::NoticeFadeOut;

  // The notice's card and lines, with the Panel whose alpha fades them; active only while shown.
  platform::Ref<platform::Panel> Card;
  // One line for each event; only the line of the latest is active.
  platform::Ref<platform::GameObject> SaveFailedLine;
  platform::Ref<platform::GameObject> LinkFailedLine;
  // Whose LinkFailed it tells; unset, it tells failed saves only.
  platform::Ref<game::UI> UI;
  // Where the notice stands when fully shown, in UI units; it slides in from a little above.
  platform::Vector2 Place;

  // Builds the notice in the game's look on the UI root `root`, over every screen built
  // before it.
  static Notice& Build(Widgets& widgets, platform::GameObject& root);

  bool Showing() const noexcept { return _shownAt.has_value(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(const platform::Ref<platform::GameObject>& line);

  int _saveSubscription = 0;
  int _linkSubscription = 0;
  // The unscaled time of the event that showed the notice.
  std::optional<double> _shownAt;
};

}  // namespace game
