/*
 * The screens' methods have no effect here; Messages still lets "Pause" be called by name.
 */
#include "game/UI.h"

namespace game {

void UI::OpenMenu() {}
void UI::OpenIngame() {}
void UI::OpenResult(int, bool) {}
void UI::OpenResult() {}
void UI::CloseItemUnlocked() {}
void UI::ReturnToMenu() {}
void UI::Pause() {}
void UI::Abort() {}
void UI::UpdateScore(int) {}
void UI::UpdateHearts(int) {}
void UI::UpdateSettings() {}
// The co_return makes this a coroutine, so callers get a real Routine, one that ends without
// waiting for anything.
platform::Routine UI::SwipeLoop(float) { co_return; }
void UI::Start() {}
const platform::MessageTable& UI::Messages() const {
  static const auto table = platform::MessageTable::Of<UI>({{"Pause", &UI::Pause}});
  return table;
}
void UI::ShowAll(const std::vector<platform::Ref<common::TweenPanel>>&) {}
void UI::HideAll(const std::vector<platform::Ref<common::TweenPanel>>&) {}
void UI::EnableButton(platform::GameObject&, bool) {}

}  // namespace game
