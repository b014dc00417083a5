/*
 * Writes two values to the page state: run events drive the score, the profile drives the best.
 * Listening to the run starts once in Awake, while the profile subscription lasts only from
 * OnEnable to OnDisable.
 */
#include "game/run/RunPageState.h"

#include <string>

#include "game/profile/Profile.h"
#include "game/run/RunEvents.h"
#include "platform/core/Context.h"
#include "platform/system/PageState.h"

namespace game {

void RunPageState::Awake() { RunEvents::Of(*this).Listen(*this); }

void RunPageState::OnEnable() {
  // OnDisable comes before the component goes, and unsubscribes.
  _changedSubscription = GetContext().Get<Profile>().Changed.Subscribe([this] { ShowBest(); });
  platform::PageState::Set(Score, "0");
  // Fills in the best score at once, so that the page need not wait for the profile's next change.
  ShowBest();
}

void RunPageState::OnDisable() { GetContext().Get<Profile>().Changed.Unsubscribe(_changedSubscription); }

void RunPageState::OnPlay() { platform::PageState::Set(Score, "0"); }

void RunPageState::OnDodge(BallId /*kind*/, int score) { platform::PageState::Set(Score, std::to_string(score)); }

void RunPageState::OnStop(int score, bool /*continued*/) { platform::PageState::Set(Score, std::to_string(score)); }

void RunPageState::ShowBest() {
  platform::PageState::Set(Best, std::to_string(GetContext().Get<Profile>().BestScore.Long()));
}

}  // namespace game
