#include "game/flow/UI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "common/runtime/EnumMembers.h"
#include "common/runtime/Wiring.h"
#include "common/services/GamesServices.h"
#include "common/values/TextExtensions.h"
#include "common/widgets/GameButton.h"
#include "game/audio/AudioPlayer.h"
#include "game/profile/Profile.h"
#include "game/run/Engine.h"
#include "game/run/Later.h"
#include "game/run/Panda.h"
#include "game/run/RunEvents.h"
#include "game/services/GameServiceIds.h"
#include "game/services/PlanformDependedSettings.h"
#include "platform/services/Services.h"
#include "platform/system/Application.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/Tweener.h"

namespace game {
namespace {

constexpr float IngameDelay = 0.5f;
constexpr float AbortDelay = 2;
constexpr float FirstSwipeHint = 1;
constexpr float SwipeHintPeriod = 2;
constexpr float VideoDelay = 1;
constexpr float AfterVideoDelay = 1;
constexpr std::string_view VideoPlacement = "rewardedVideo";

bool Holds(const std::vector<BallId>& items, BallId item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

void UI::Awake() { RunEvents::Of(*this).Listen(*this); }

void UI::Start() {
  UpdateSettings();
  OpenMenu();
  StartRoutine(SwipeLoop(FirstSwipeHint));
  platform::Services::Advertising().Initialize(PlanformDependedSettings::AdsGameId(platform::Application::Platform()));
}

void UI::ShowAll(const std::vector<platform::Ref<common::TweenPanel>>& panels) {
  for (const auto& panel : panels) panel->Show();
}

void UI::HideAll(const std::vector<platform::Ref<common::TweenPanel>>& panels) {
  for (const auto& panel : panels) panel->Hide();
}

void UI::EnableButton(platform::GameObject& button, bool enable) {
  auto* gameButton = button.GetComponent<common::GameButton>();
  if (!gameButton) throw platform::NullReferenceException(button.Name() + " has no GameButton.");
  gameButton->Enable(enable, enable ? gameButton->TweenTimeUp : gameButton->TweenTimeDown);
}

void UI::OpenMenu() {
  ShowAll(MenuPanels);
  Panda->Reset();
  ShowPanda();
  platform::TweenPosition::Begin(*Stage, game::Engine::StageSlideSeconds, {0, 0, 0});
}

void UI::OpenIngame() {
  HideAll(MenuPanels);
  EnableButton(*AbortButton, true);
  EnableButton(PauseButton->Owner(), true);
  Later(*this, IngameDelay, [](UI& ui) { ui.ShowAll(ui.IngamePanels); });
}

void UI::OnPlay() {
  OpenIngame();
  ShowPanda();
}

void UI::OnContinue() {
  OpenIngame();
  UpdateHearts(Panda->Hearts());
}

void UI::OnDodge(BallId /*kind*/, int score) { UpdateScore(score); }

void UI::OnHit(BallId /*kind*/, int hearts) { UpdateHearts(hearts); }

void UI::OnStop(int score, bool continued) { OpenResult(score, continued); }

void UI::ShowPanda() {
  UpdateScore(Panda->Score());
  UpdateHearts(Panda->Hearts());
}

void UI::OpenResult(int score, bool continued) {
  // A pause in the frame of the stop would outlive the in-game panels, the only way to undo it.
  Resume();
  common::Extensions::SetText(Result, static_cast<float>(score));
  common::Extensions::SetText(MaxScore, "MAX: {0}", Profile::Instance().BestScore);
  HideAll(IngamePanels);
  if (continued || !platform::Services::Advertising().IsReady()) {
    OpenResult();
    return;
  }
  ContinuePanel->Show();
}

void UI::OpenResult() {
  const BallId item = Panda->Item();
  Profile& profile = Profile::Instance();
  if (Holds(profile.UnlockedItems, item)) {
    ResultPanel->Show();
    return;
  }
  profile.UnlockedItems.push_back(item);
  profile.Save();
  const std::string name = common::EnumName(item);
  UnlockedItem->SetSpriteName(name);
  ItemUnlockedPanel->Show();
  AudioPlayer& audio = *AudioPlayer::Instance();
  audio.PlayEffect(audio.ItemUnlocked, false);
  platform::Services::Analytics().ReportEvent("ItemUnlocked", {{"Item", name}});
}

void UI::CloseItemUnlocked() {
  ItemUnlockedPanel->Hide();
  ResultPanel->Show();
}

void UI::ReturnToMenu() {
  ResultPanel->Hide();
  OpenMenu();
}

void UI::Pause() {
  platform::GameClock& clock = MutableClock();
  clock.SetTimeScale(clock.TimeScale() > 0 ? 0.0f : 1.0f);
  PauseButton->SetSpriteName(clock.TimeScale() > 0 ? "Pause" : "Resume");
}

void UI::Resume() {
  MutableClock().SetTimeScale(1);
  PauseButton->SetSpriteName("Pause");
}

void UI::Abort() {
  Resume();
  EnableButton(*AbortButton, false);
  EnableButton(PauseButton->Owner(), false);
  Panda->Fall();
  Later(*this, AbortDelay, [](UI& ui) {
    ui.Engine->Abort();
    ui.OpenMenu();
  });
  HideAll(IngamePanels);
}

void UI::UpdateScore(int score) { common::Extensions::SetText(Score, static_cast<float>(score)); }

void UI::UpdateHearts(int hearts) {
  for (std::size_t i = 0; i < Hearts.size(); ++i) Hearts[i]->SetEnabled(static_cast<int>(i) < hearts);
  Warning->SetActive(hearts <= 0);
}

void UI::UpdateSettings() { SoundButton->SetSpriteName(Profile::Instance().Sound.Bool() ? "Sound" : "NoSound"); }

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
  ContinuePanel->Hide();
  Later(*this, VideoDelay, [](UI& ui) {
    platform::Services::Advertising().Show(VideoPlacement, [self = platform::Ref<UI>(ui)](platform::ShowResult result) {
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
  platform::Services::Analytics().ReportEvent("AdWatch");
}

void UI::SkipAds() {
  ContinuePanel->Hide();
  OpenResult();
}

void UI::Mute() {
  Profile& profile = Profile::Instance();
  const bool sound = !profile.Sound.Bool();
  profile.Sound = sound;
  profile.Save();
  AudioPlayer::Instance()->SetVolume(sound, sound);
  UpdateSettings();
}

void UI::Rate() {
  const std::optional<std::string> link = PlanformDependedSettings::StoreLink();
  // A refused link or a handler that did not start is logged where it is found.
  if (!link || platform::Application::OpenUrl(*link) < 0) return;
  platform::Services::Analytics().ReportEvent("Rate");
}

void UI::OpenLeaderboard() {
  const std::string& leaderboard = GameServiceIds::Current().leaderboard_player_scores;
  auto scores = std::make_shared<common::GamesServices::Scores>();
  (*scores)[leaderboard] = Profile::Instance().BestScore.Long();
  common::GamesServices::PostScores(scores, [leaderboard](bool success, const common::GamesServices::Error&) {
    if (!success) return;
    platform::Services::Games().ShowLeaderboard(leaderboard);
    platform::Services::Analytics().ReportEvent("PostScores");
  });
}

void UI::OpenAchievements() {
  const GameServiceIds& ids = GameServiceIds::Current();
  const std::vector<BallId>& unlocked = Profile::Instance().UnlockedItems;
  auto achievements = std::make_shared<common::GamesServices::Achievements>();
  for (const GameServiceIds::Achievement& achievement : GameServiceIds::Achievements()) {
    if (Holds(unlocked, achievement.item)) achievements->push_back(ids.*achievement.id);
  }
  common::GamesServices::PostAchievements(achievements, [](bool success, const common::GamesServices::Error&) {
    if (!success) return;
    platform::Services::Games().ShowAchievements();
    platform::Services::Analytics().ReportEvent("PostAchievements");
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

void UI::CheckWiring(common::Wiring& wiring) const {
  wiring.Needs("UI.Engine", Engine)
      .Needs("UI.Panda", Panda)
      .Needs("UI.Stage", Stage)
      .Needs("UI.MenuPanels", MenuPanels, 2)
      .Needs("UI.ContinuePanel", ContinuePanel)
      .Needs("UI.ResultPanel", ResultPanel)
      .Needs("UI.IngamePanels", IngamePanels, 1)
      .Needs("UI.ItemUnlockedPanel", ItemUnlockedPanel)
      .Needs("UI.UnlockedItem", UnlockedItem)
      .Needs("UI.Hearts", Hearts)
      .Needs("UI.Warning", Warning)
      .Needs("UI.Score", Score)
      .Needs("UI.MaxScore", MaxScore)
      .Needs("UI.Result", Result)
      .Needs("UI.SoundButton", SoundButton)
      .Needs("UI.PauseButton", PauseButton)
      .Needs("UI.AbortButton", AbortButton)
      .Needs("UI.SwipeTip", SwipeTip);
}

}  // namespace game
