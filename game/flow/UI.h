#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/runtime/Event.h"
#include "common/runtime/Script.h"
#include "common/runtime/Wired.h"
#include "common/widgets/TweenPanel.h"
#include "game/run/RunListener.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/services/RewardedVideoClient.h"
#include "platform/system/Application.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace game {

class Engine;
class Panda;

// The screen flow: which panels are up (the menu, the in-game panels, the continue offer, the
// item card, the result), moved by the run's events and by the buttons, which call the
// operations below by name; and the score and the hearts as the run announces them. Every
// panel is a TweenPanel that ignores a show while shown and a hide while hidden, so no
// operation tests a panel's state first. Delayed steps are TaskScheduler tasks under this
// component's Id, which nothing cancels.
class UI : public common::Script, public common::Wired, public RunListener {
 public:
  // Set in the scene.
  // The run driver: it continues and aborts the run.
  platform::Ref<game::Engine> Engine;
  // Reset by the menu and made to fall by an abort; its item is the one the result unlocks.
  platform::Ref<game::Panda> Panda;
  // The panda's stage, slid back home by the menu.
  platform::Ref<platform::GameObject> Stage;
  // Element 0's state tells the back key that the menu is up; element 1's gates the swipe hint.
  std::vector<platform::Ref<common::TweenPanel>> MenuPanels;
  platform::Ref<common::TweenPanel> ContinuePanel;
  platform::Ref<common::TweenPanel> ResultPanel;
  // Element 0's state tells the back key that a run is on screen.
  std::vector<platform::Ref<common::TweenPanel>> IngamePanels;
  platform::Ref<common::TweenPanel> ItemUnlockedPanel;
  // The picture of the unlocked item: its sprite name is the kind's name.
  platform::Ref<platform::Sprite> UnlockedItem;
  // One widget per heart, in order.
  std::vector<platform::Ref<platform::Sprite>> Hearts;
  // Active while no heart is left.
  platform::Ref<platform::GameObject> Warning;
  platform::Ref<platform::Label> Score;
  platform::Ref<platform::Label> MaxScore;
  platform::Ref<platform::Label> Result;
  // On the result panel: active only when the run beat the best score it started with.
  platform::Ref<platform::GameObject> NewRecord;
  // Its sprite is "Sound" or "NoSound".
  platform::Ref<platform::Sprite> SoundButton;
  // Its sprite is "Pause" or "Resume"; its object carries the pause button's GameButton.
  platform::Ref<platform::Sprite> PauseButton;
  // Carries the abort button's GameButton.
  platform::Ref<platform::GameObject> AbortButton;
  // The swipe hint: its own tweens are played forward and back in turn.
  platform::Ref<platform::GameObject> SwipeTip;

  // The menu shown, the panda reset and the stage slid back home.
  void OpenMenu();
  // The menu hidden, the run's buttons enabled, the in-game panels shown 0.5 s later.
  void OpenIngame();
  // The end of a run: the game time running, the result labels filled, whether the run beat the
  // best score it started with noted, the in-game panels hidden, then the continue offer when a
  // video is ready and the run was not continued yet, else OpenResult().
  void OpenResult(int score, bool continued);
  // The run's item unlocked, saved and announced when it is new, else the result panel.
  void OpenResult();
  void CloseItemUnlocked();
  void ReturnToMenu();
  // Toggles the time scale between 0 and 1.
  void Pause();
  // The time scale back at 1 and the pause button offering to pause; the pause veil's own
  // button, which a press that comes after the game went on leaves running.
  void Resume();
  // The panda falls at once; 2 s later the run is aborted and the menu opens.
  void Abort();
  void UpdateScore(int score);
  // As many heart widgets drawn as there are hearts; the warning at none.
  void UpdateHearts(int hearts);
  // The sound switch's picture from the profile.
  void UpdateSettings();
  // The swipe hint, for the life of the component: after `delay` seconds and then every 2 s
  // its tweens play, forward and back in turn, while the second menu panel stands open.
  platform::Routine SwipeLoop(float delay);

  // The continue offer's answers. ShowAds hides the offer and plays the rewarded video 1 s
  // later; 1 s after a finished video the run continues ("AdWatch" is reported when it
  // finishes), 1 s after a skipped or failed one the offer is back. SkipAds hides the offer
  // and goes on to OpenResult().
  void ShowAds();
  void SkipAds();
  // Flips the stored sound switch, saves it and applies it to the music and the effects.
  void Mute();
  // Opens the store page (only a secure web link, see PlanformDependedSettings) and reports
  // "Rate" once its handler has started. When no page opens (the link refused, its handler
  // not started, or ended in failure), LinkFailed is raised, at once or in the frame that finds
  // the handler ended.
  void Rate();
  common::Event LinkFailed;
  // Report the best score, or every unlocked item's achievement in the table's order, through
  // GamesServices, and on success show the service's screen and report "PostScores" or
  // "PostAchievements". A failure shows nothing.
  void OpenLeaderboard();
  void OpenAchievements();

  void Awake() override;
  void Start() override;
  void Update() override;
  const platform::MessageTable& Messages() const override;
  void CheckWiring(common::Wiring& wiring) const override;

 private:
  // A play or a continue opens the in-game panels with the panda's hearts (and, at a play, its
  // score), a dodge or a hit updates them, and a stop opens the result flow.
  void OnPlay() override;
  void OnContinue() override;
  void OnDodge(BallId kind, int score) override;
  void OnHit(BallId kind, int hearts) override;
  void OnStop(int score, bool continued) override;

  // The panda's score and hearts.
  void ShowPanda();
  // Tells the page which screen is up (gpScene): the name of its panel's object.
  static void Shown(const platform::Ref<common::TweenPanel>& panel);
  // Shows the one panel of a screen, and tells the page.
  static void ShowScreen(const platform::Ref<common::TweenPanel>& panel);
  void ShowAll(const std::vector<platform::Ref<common::TweenPanel>>& panels);
  void HideAll(const std::vector<platform::Ref<common::TweenPanel>>& panels);
  // Enables or disables the GameButton on `button` over its own tween time.
  static void EnableButton(platform::GameObject& button, bool enable);
  void OnVideoEnded(platform::ShowResult result);
  // The result panel, with the new record's badge and fanfare when the run made one.
  void ShowResultPanel();

  // The direction the swipe hint's tweens were played last.
  bool _forward = false;
  // The best score when the run on screen began (a continue goes on with the same run), and
  // whether the run that ended beat it.
  std::int64_t _bestBeforeRun = 0;
  bool _newRecord = false;
  // How the handler of the store link fares, until it has ended.
  std::shared_ptr<std::atomic<platform::LinkOutcome>> _link;
};

}  // namespace game
