#include "game/flow/UI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "common/runtime/EnumMembers.h"
#include "common/services/GamesServices.h"
#include "common/values/TextExtensions.h"
#include "common/widgets/GameButton.h"
#include "game/audio/AudioPlayer.h"
#include "game/profile/Profile.h"
#include "game/run/Engine.h"
#include "game/run/Later.h"
#include "game/run/Panda.h"
#include "game/services/GameServiceIds.h"
#include "game/services/PlanformDependedSettings.h"
#include "platform/base/Guard.h"
#include "platform/services/Services.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/Tweener.h"

namespace game {
namespace {

constexpr float IngameDelay = 0.5f;
constexpr float AbortDelay = 2;
constexpr float StageSlideSeconds = 0.5f;
constexpr float FirstSwipeHint = 1;
constexpr float SwipeHintPeriod = 2;
constexpr float VideoDelay = 1;
constexpr float AfterVideoDelay = 1;
constexpr std::string_view VideoPlacement = "rewardedVideo";

bool Holds(const std::vector<BallId>& items, BallId item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Steps that reach a scene object run in the engine's guard, each on its own: a panel or
// widget missing from the scene is logged and costs that step only, never the way back to
// the menu.
void UI::Start() {
  platform::Guarded([this] { UpdateSettings(); });
  platform::Guarded([this] { OpenMenu(); });
  StartRoutine(SwipeLoop(FirstSwipeHint));
  GetContext().Get<platform::Services>().Advertising().Initialize(PlanformDependedSettings::AdsGameId(
      platform::Application::Platform(), GetContext().Get<platform::Settings>()));
}

void UI::ShowAll(const std::vector<platform::Ref<common::TweenPanel>>& panels) {
  for (const auto& panel : panels) platform::Guarded([&panel] { panel->Show(); });
}

void UI::HideAll(const std::vector<platform::Ref<common::TweenPanel>>& panels) {
  for (const auto& panel : panels) platform::Guarded([&panel] { panel->Hide(); });
}

void UI::EnableButton(platform::GameObject& button, bool enable) {
  auto* gameButton = button.GetComponent<common::GameButton>();
  if (!gameButton) throw platform::NullReferenceException(button.Name() + " has no GameButton.");
  gameButton->Enable(enable, enable ? gameButton->TweenTimeUp : gameButton->TweenTimeDown);
}

void UI::OpenMenu() {
  ShowAll(MenuPanels);
  platform::Guarded([this] { Engine->Panda->Reset(); });
  platform::Guarded([this] { platform::TweenPosition::Begin(*Engine->Stage, StageSlideSeconds, {0, 0, 0}); });
}

void UI::OpenIngame() {
  HideAll(MenuPanels);
  platform::Guarded([this] { EnableButton(*AbortButton, true); });
  platform::Guarded([this] { EnableButton(PauseButton->Owner(), true); });
  Later(*this, IngameDelay, [](UI& ui) { ui.ShowAll(ui.IngamePanels); });
}

void UI::OpenResult(int score, bool continued) {
  // A pause in the frame of the stop would outlive the in-game panels, the only way to undo it.
  Resume();
  platform::Guarded([this, score] { common::Extensions::SetText(Result, static_cast<float>(score)); });
  platform::Guarded(
      [this] { common::Extensions::SetText(MaxScore, "MAX: {0}", GetContext().Get<Profile>().BestScore); });
  HideAll(IngamePanels);
  if (continued || !GetContext().Get<platform::Services>().Advertising().IsReady()) {
    OpenResult();
    return;
  }
  ContinuePanel->Show();
}

void UI::OpenResult() {
  const BallId item = Engine->Panda->Item();
  Profile& profile = GetContext().Get<Profile>();
  if (Holds(profile.UnlockedItems, item)) {
    ResultPanel->Show();
    return;
  }
  profile.UnlockedItems.push_back(item);
  profile.Save();
  const std::string name = common::EnumName(item);
  platform::Guarded([this, &name] { UnlockedItem->SetSpriteName(name); });
  platform::Guarded([this] { ItemUnlockedPanel->Show(); });
  platform::Guarded([this] {
    AudioPlayer& audio = *AudioPlayer::Instance(GetScene());
    audio.PlayEffect(audio.ItemUnlocked, false);
  });
  GetContext().Get<platform::Services>().Analytics().ReportEvent("ItemUnlocked", {{"Item", name}});
}

void UI::CloseItemUnlocked() {
  platform::Guarded([this] { ItemUnlockedPanel->Hide(); });
  ResultPanel->Show();
}

void UI::ReturnToMenu() {
  platform::Guarded([this] { ResultPanel->Hide(); });
  OpenMenu();
}

void UI::Pause() {
  platform::GameClock& clock = MutableClock();
  clock.SetTimeScale(clock.TimeScale() > 0 ? 0.0f : 1.0f);
  PauseButton->SetSpriteName(clock.TimeScale() > 0 ? "Pause" : "Resume");
}

void UI::Resume() {
  MutableClock().SetTimeScale(1);
  platform::Guarded([this] { PauseButton->SetSpriteName("Pause"); });
}

void UI::Abort() {
  Resume();
  platform::Guarded([this] { EnableButton(*AbortButton, false); });
  platform::Guarded([this] { EnableButton(PauseButton->Owner(), false); });
  platform::Guarded([this] { Engine->Panda->Fall(); });
  Later(*this, AbortDelay, [](UI& ui) {
    platform::Guarded([&ui] { ui.Engine->Abort(); });
    ui.OpenMenu();
  });
  HideAll(IngamePanels);
}

void UI::UpdateScore(int score) { common::Extensions::SetText(Score, static_cast<float>(score)); }

void UI::UpdateHearts(int hearts) {
  for (std::size_t i = 0; i < Hearts.size(); ++i) {
    platform::Guarded([this, i, hearts] { Hearts[i]->SetEnabled(static_cast<int>(i) < hearts); });
  }
  Warning->SetActive(hearts <= 0);
}

void UI::UpdateSettings() {
  SoundButton->SetSpriteName(GetContext().Get<Profile>().Sound.Bool() ? "Sound" : "NoSound");
}

platform::Routine UI::SwipeLoop(float delay) {
  for (float wait = delay;; wait = SwipeHintPeriod) {
    co_await platform::WaitForSeconds(wait);
    if (MenuPanels.at(1)->State() == common::TweenPanelState::Opened) {
      _forward = !_forward;
      for (platform::Tweener* tween : SwipeTip->GetComponents<platform::Tweener>()) tween->Play(_forward);
    }
  }
}

void UI::ShowAds() {
  platform::Guarded([this] { ContinuePanel->Hide(); });
  Later(*this, VideoDelay, [](UI& ui) {
    ui.GetContext().Get<platform::Services>().Advertising().Show(VideoPlacement, [self = platform::Ref<UI>(ui)](platform::ShowResult result) {
      if (UI* alive = self.Get()) alive->OnVideoEnded(result);
    });
  });
}

void UI::OnVideoEnded(platform::ShowResult result) {
  if (result != platform::ShowResult::Finished) {
    Later(*this, AfterVideoDelay, [](UI& ui) { ui.ContinuePanel->Show(); });
    return;
  }
  Later(*this, AfterVideoDelay, [](UI& ui) { ui.Engine->Continue(); });
  GetContext().Get<platform::Services>().Analytics().ReportEvent("AdWatch");
}

void UI::SkipAds() {
  platform::Guarded([this] { ContinuePanel->Hide(); });
  OpenResult();
}

void UI::Mute() {
  Profile& profile = GetContext().Get<Profile>();
  const bool sound = !profile.Sound.Bool();
  profile.Sound = sound;
  profile.Save();
  platform::Guarded([this, sound] { AudioPlayer::Instance(GetScene())->SetVolume(sound, sound); });
  UpdateSettings();
}

void UI::Rate() {
  const std::optional<std::string> link = PlanformDependedSettings::StoreLink(GetContext().Get<platform::Settings>());
  // A refused link or a handler that did not start is logged where it is found.
  if (!link || platform::Application::OpenUrl(*link) < 0) return;
  GetContext().Get<platform::Services>().Analytics().ReportEvent("Rate");
}

void UI::OpenLeaderboard() {
  const std::string& leaderboard = GetContext().Get<GameServiceIds>().leaderboard_player_scores;
  auto scores = std::make_shared<common::GamesServices::Scores>();
  (*scores)[leaderboard] = GetContext().Get<Profile>().BestScore.Long();
  platform::Services& services = GetContext().Get<platform::Services>();
  common::GamesServices::Of(GetScene()).PostScores(
      scores, [&services, leaderboard](bool success, const common::GamesServices::Error&) {
        if (!success) return;
        services.Games().ShowLeaderboard(leaderboard);
        services.Analytics().ReportEvent("PostScores");
      });
}

void UI::OpenAchievements() {
  const GameServiceIds& ids = GetContext().Get<GameServiceIds>();
  const std::vector<BallId>& unlocked = GetContext().Get<Profile>().UnlockedItems;
  auto achievements = std::make_shared<common::GamesServices::Achievements>();
  for (const GameServiceIds::Achievement& achievement : GameServiceIds::Achievements()) {
    if (Holds(unlocked, achievement.item)) achievements->push_back(ids.*achievement.id);
  }
  platform::Services& services = GetContext().Get<platform::Services>();
  common::GamesServices::Of(GetScene()).PostAchievements(
      achievements, [&services](bool success, const common::GamesServices::Error&) {
        if (!success) return;
        services.Games().ShowAchievements();
        services.Analytics().ReportEvent("PostAchievements");
      });
}

const platform::MessageTable& UI::Messages() const {
  static const auto table = platform::MessageTable::Of<UI>({
      {"OpenMenu", &UI::OpenMenu},
      {"OpenIngame", &UI::OpenIngame},
      {"OpenResult", &UI::OpenResult},
      {"CloseItemUnlocked", &UI::CloseItemUnlocked},
      {"ReturnToMenu", &UI::ReturnToMenu},
      {"Pause", &UI::Pause},
      {"Abort", &UI::Abort},
      {"UpdateSettings", &UI::UpdateSettings},
      {"ShowAds", &UI::ShowAds},
      {"SkipAds", &UI::SkipAds},
      {"Mute", &UI::Mute},
      {"Rate", &UI::Rate},
      {"OpenLeaderboard", &UI::OpenLeaderboard},
      {"OpenAchievements", &UI::OpenAchievements},
  });
  return table;
}

}  // namespace game
