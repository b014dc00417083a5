/*
 * Moves the game between its screens by showing and hiding panels. The run reports through the
 * On... handlers registered in Awake, and the screen actions can be called by name through
 * Messages. OnStop leads to OpenResult, which either offers a continue or goes on to the unlocked
 * item and the result; ShowAds and SkipAds are the two ways out of the offer. Steps that have to
 * wait go through Later, and Update only watches for the outcome of a link opened by Rate.
 */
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
#include "game/kinds/ThrownKinds.h"
#include "game/profile/Profile.h"
#include "game/run/Engine.h"
#include "game/run/Later.h"
#include "game/run/Panda.h"
#include "game/run/RunEvents.h"
#include "game/services/GameServiceIds.h"
#include "game/services/PlanformDependedSettings.h"
#include "platform/services/Services.h"
#include "platform/system/Application.h"
#include "platform/system/PageState.h"
#include "platform/system/Settings.h"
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
  _bestBeforeRun = GetContext().Get<Profile>().BestScore.Long();
  _newRecord = false;
  UpdateSettings();
  OpenMenu();
  StartRoutine(SwipeLoop(FirstSwipeHint));
  GetContext().Get<platform::Services>().Advertising().Initialize(
      PlanformDependedSettings::AdsGameId(platform::Application::Platform(), GetContext().Get<platform::Settings>()));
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

// Publishes the name of the panel's object as page state; an empty reference changes nothing.
void UI::Shown(const platform::Ref<common::TweenPanel>& panel) {
  if (panel) platform::PageState::Set("gpScene", panel->Owner().Name());
}

void UI::ShowScreen(const platform::Ref<common::TweenPanel>& panel) {
  panel->Show();
  Shown(panel);
}

void UI::OpenMenu() {
  ShowAll(MenuPanels);
  if (!MenuPanels.empty()) Shown(MenuPanels.front());
  // The reset comes before ShowPanda, which reads score and hearts from the panda and would
  // otherwise show those of the last run.
  Panda->Reset();
  ShowPanda();
  platform::TweenPosition::Begin(*Stage, game::Engine::StageSlideSeconds, {0, 0, 0});
}

void UI::OpenIngame() {
  HideAll(MenuPanels);
  // The page state names the in-game screen at once, though its panels appear only after
  // IngameDelay.
  if (!IngamePanels.empty()) Shown(IngamePanels.front());
  // Abort switches both buttons off, so each run has to switch them on again.
  EnableButton(*AbortButton, true);
  EnableButton(PauseButton->Owner(), true);
  Later(*this, IngameDelay, [](UI& ui) { ui.ShowAll(ui.IngamePanels); });
}

void UI::OnPlay() {
  // The best is read before the run can raise it, so OpenResult has the old value to compare with.
  _bestBeforeRun = GetContext().Get<Profile>().BestScore.Long();
  OpenIngame();
  ShowPanda();
}

// The score label and _bestBeforeRun stay: with an old best of 20, a run stopped at 25 and
// continued to 27 is still measured against 20.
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
  common::Extensions::SetLocalizedText(MaxScore, "%Result.Max%", GetContext().Get<Profile>().BestScore);
  // Settled here for ShowResultPanel, which may come only after the offer or the unlocked item. A
  // score equal to the old best is no record.
  _newRecord = score > _bestBeforeRun;
  HideAll(IngamePanels);
  // A run that was already continued, or an ad that is not ready, goes on without the offer.
  if (continued || !GetContext().Get<platform::Services>().Advertising().IsReady()) {
    OpenResult();
    return;
  }
  ShowScreen(ContinuePanel);
}

// Second half of the way to the result, reached directly or when the offer is declined. An item
// not yet in the profile gets its own screen first, and CloseItemUnlocked then leads on to the
// result.
void UI::OpenResult() {
  const BallId item = Panda->Item();
  Profile& profile = GetContext().Get<Profile>();
  if (Holds(profile.UnlockedItems, item)) {
    ShowResultPanel();
    return;
  }
  // The check above keeps the list free of duplicates, and saving before the screen opens keeps
  // the item even if the game is closed there.
  profile.UnlockedItems.push_back(item);
  profile.Save();
  const std::string name = common::EnumName(item);
  // The enum member's name doubles as the sprite's name and the reported value, so renaming a
  // BallId member affects both.
  UnlockedItem->SetSpriteName(name);
  ShowScreen(ItemUnlockedPanel);
  AudioPlayer& audio = *AudioPlayer::Instance(GetScene());
  audio.PlayEffect(audio.ItemUnlocked, false);
  GetContext().Get<platform::Services>().Analytics().ReportEvent("ItemUnlocked", {{"Item", name}});
}

void UI::CloseItemUnlocked() {
  ItemUnlockedPanel->Hide();
  ShowResultPanel();
}

void UI::ShowResultPanel() {
  ShowScreen(ResultPanel);
  // Set either way, because the mark of an earlier record would otherwise stay on the panel.
  NewRecord->SetActive(_newRecord);
  if (!_newRecord) return;
  AudioPlayer& audio = *AudioPlayer::Instance(GetScene());
  audio.PlayEffect(audio.NewRecord, 1, false, false);
}

void UI::ReturnToMenu() {
  ResultPanel->Hide();
  OpenMenu();
}

// A toggle: a time scale above 0 becomes 0, and 0 becomes 1. The sprite names what the next press
// will do.
void UI::Pause() {
  platform::GameClock& clock = MutableClock();
  clock.SetTimeScale(clock.TimeScale() > 0 ? 0.0f : 1.0f);
  PauseButton->SetSpriteName(clock.TimeScale() > 0 ? "Pause" : "Resume");
}

// Sets the running state outright instead of toggling, so Abort and OpenResult can call it without
// asking whether the game is paused.
void UI::Resume() {
  MutableClock().SetTimeScale(1);
  PauseButton->SetSpriteName("Pause");
}

// Ends the run in two steps: the panda falls now, and after AbortDelay the engine aborts and the
// menu opens. The pause is lifted first because the panels with its button are about to go.
void UI::Abort() {
  Resume();
  // Both buttons go off at once, so a second tap while the panels slide away does not start
  // another abort or a pause.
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
  // With 2 hearts, icons 0 and 1 are on and the rest off; at 0 none is lit and the warning shows
  // instead.
  for (std::size_t i = 0; i < Hearts.size(); ++i) Hearts[i]->SetEnabled(static_cast<int>(i) < hearts);
  Warning->SetActive(hearts <= 0);
}

// Reads the profile and not the audio player, so Mute has to store the new value before it calls
// this.
void UI::UpdateSettings() {
  SoundButton->SetSpriteName(GetContext().Get<Profile>().Sound.Bool() ? "Sound" : "NoSound");
}

// Runs without an end of its own: it looks at the menu 1 s after the start, then at 3 s, 5 s and
// so on. MenuPanels needs a second element, since at() throws without one.
platform::Routine UI::SwipeLoop(float delay) {
  for (float wait = delay;; wait = SwipeHintPeriod) {
    co_await platform::WaitForSeconds(wait);
    if (MenuPanels.at(1)->State() == common::TweenPanelState::Opened) {
      // Flipped only when the tip really plays, so successive hints alternate in direction even if
      // the menu was closed in between.
      _forward = !_forward;
      for (platform::Tweener* tween : SwipeTip->GetComponents<platform::Tweener>()) tween->Play(_forward);
    }
  }
}

void UI::ShowAds() {
  ContinuePanel->Hide();
  Later(*this, VideoDelay, [](UI& ui) {
    ui.GetContext().Get<platform::Services>().Advertising().Show(
        VideoPlacement, [self = platform::Ref<UI>(ui)](platform::ShowResult result) {
          // The UI may be gone when the video ends; the result is then ignored.
          if (UI* alive = self.Get()) alive->OnVideoEnded(result);
        });
  });
}

void UI::OnVideoEnded(platform::ShowResult result) {
  // Anything but a finished video brings the offer back, so the player can try again or decline;
  // only a finished one continues the run and is reported.
  if (result != platform::ShowResult::Finished) {
    Later(*this, AfterVideoDelay, [](UI& ui) { ui.ShowScreen(ui.ContinuePanel); });
    return;
  }
  Later(*this, AfterVideoDelay, [](UI& ui) { ui.Engine->Continue(); });
  GetContext().Get<platform::Services>().Analytics().ReportEvent("AdWatch");
}

void UI::SkipAds() {
  ContinuePanel->Hide();
  OpenResult();
}

// The button is redrawn last, from the value just stored.
void UI::Mute() {
  Profile& profile = GetContext().Get<Profile>();
  const bool sound = !profile.Sound.Bool();
  profile.Sound = sound;
  profile.Save();
  AudioPlayer::Instance(GetScene())->SetVolume(sound, sound);
  UpdateSettings();
}

void UI::Rate() {
  const std::optional<std::string> link = PlanformDependedSettings::StoreLink(GetContext().Get<platform::Settings>());
  // A refused link or a handler that did not start is logged where it is found.
  if (!link) {
    LinkFailed.Raise();
    return;
  }
  // Each call gets its own outcome, shared with the opener, which Update polls. A newer call
  // replaces the older one, whose outcome is then no longer looked at.
  _link = std::make_shared<std::atomic<platform::LinkOutcome>>();
  // After a negative result nothing is reported to analytics, but _link stays, so Update still
  // sees a failure written to it.
  if (platform::Application::OpenUrl(*link, platform::Application::DefaultOpener, _link) < 0) return;
  GetContext().Get<platform::Services>().Analytics().ReportEvent("Rate");
}

void UI::Update() {
  if (!_link) return;
  const platform::LinkOutcome outcome = _link->load();
  if (outcome == platform::LinkOutcome::Pending) return;
  // Dropped before the event is raised, so one outcome is handled once.
  _link.reset();
  if (outcome == platform::LinkOutcome::Failed) LinkFailed.Raise();
}

// Posts the best score first and opens the leaderboard only if that succeeded; on failure nothing
// opens.
void UI::OpenLeaderboard() {
  const std::string& leaderboard = GetContext().Get<GameServiceIds>().leaderboard_player_scores;
  auto scores = std::make_shared<common::GamesServices::Scores>();
  (*scores)[leaderboard] = GetContext().Get<Profile>().BestScore.Long();
  platform::Services& services = GetContext().Get<platform::Services>();
  common::GamesServices::Of(GetScene())
      .PostScores(scores, [&services, leaderboard](bool success, const common::GamesServices::Error&) {
        if (!success) return;
        services.Games().ShowLeaderboard(leaderboard);
        services.Analytics().ReportEvent("PostScores");
      });
}

void UI::OpenAchievements() {
  const GameServiceIds& ids = GetContext().Get<GameServiceIds>();
  const std::vector<BallId>& unlocked = GetContext().Get<Profile>().UnlockedItems;
  auto achievements = std::make_shared<common::GamesServices::Achievements>();
  // Walks the fixed achievement order, so the ids go out in that order whatever the order of
  // unlocking, and earlier unlocks are posted again.
  for (const BallId item : ThrownKind::InAchievementOrder()) {
    if (Holds(unlocked, item)) achievements->push_back(ids.Achievement(item));
  }
  platform::Services& services = GetContext().Get<platform::Services>();
  common::GamesServices::Of(GetScene())
      .PostAchievements(achievements, [&services](bool success, const common::GamesServices::Error&) {
        if (!success) return;
        services.Games().ShowAchievements();
        services.Analytics().ReportEvent("PostAchievements");
      });
}

const platform::MessageTable& UI::Messages() const {
  // Built once, on the first call. The strings are what callers use, so renaming a method must
  // leave its string alone; OpenResult here is the overload without arguments.
  static const auto table = platform::MessageTable::Of<UI>({
      {"OpenMenu", &UI::OpenMenu},
      {"OpenIngame", &UI::OpenIngame},
      {"OpenResult", &UI::OpenResult},
      {"CloseItemUnlocked", &UI::CloseItemUnlocked},
      {"ReturnToMenu", &UI::ReturnToMenu},
      {"Pause", &UI::Pause},
      {"Resume", &UI::Resume},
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
  // The numbers match what is read by index: SwipeLoop takes menu panel 1, and BackKey takes
  // element 0 of both lists.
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
      .Needs("UI.NewRecord", NewRecord)
      .Needs("UI.SoundButton", SoundButton)
      .Needs("UI.PauseButton", PauseButton)
      .Needs("UI.AbortButton", AbortButton)
      .Needs("UI.SwipeTip", SwipeTip);
}

}  // namespace game
