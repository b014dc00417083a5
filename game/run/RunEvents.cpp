/*
 * Keeps one scene's list of run listeners and forwards each announced event to them. The event
 * methods differ only in the member pointer and arguments they give to PassOn, which walks the
 * list. Entries of destroyed components are skipped there and removed at the next Listen.
 */
#include "game/run/RunEvents.h"

#include "platform/base/Guard.h"
#include "platform/core/Scene.h"

namespace game {

RunEvents& RunEvents::Of(const platform::Component& component) { return component.GetScene().System<RunEvents>(); }

void RunEvents::Listen(RunListener& listener) {
  std::erase_if(_listeners, [](const Entry& entry) { return entry.Gone(); });
  // The cast gives null for a listener that is no component; its entry then never counts as gone
  // and stays until Forget.
  _listeners.push_back({&listener, dynamic_cast<platform::Component*>(&listener)});
}

void RunEvents::Forget(const RunListener& listener) {
  std::erase_if(_listeners, [&listener](const Entry& entry) { return entry.listener == &listener; });
}

// The identity type keeps the arguments out of deduction, so Args follows from the member pointer
// alone.
template <class... Args>
void RunEvents::PassOn(void (RunListener::*event)(Args...), std::type_identity_t<Args>... args) {
  // By index: a listener that joins while an event is passed on hears it too.
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    if (_listeners[i].Gone()) continue;
    // Fetched before the call, since a listener that joins during it can make the vector move its
    // entries.
    RunListener& listener = *_listeners[i].listener;
    platform::Guarded([&] { (listener.*event)(args...); });
  }
}

void RunEvents::OnPlay() { PassOn(&RunListener::OnPlay); }

void RunEvents::OnContinue() { PassOn(&RunListener::OnContinue); }

void RunEvents::OnWind(int side, bool silent) { PassOn(&RunListener::OnWind, side, silent); }

void RunEvents::OnThrow(BallId kind, int side, bool followup, int progress) {
  PassOn(&RunListener::OnThrow, kind, side, followup, progress);
}

void RunEvents::OnDodge(BallId kind, int score) { PassOn(&RunListener::OnDodge, kind, score); }

void RunEvents::OnHit(BallId kind, int hearts) { PassOn(&RunListener::OnHit, kind, hearts); }

void RunEvents::OnFall(BallId kind) { PassOn(&RunListener::OnFall, kind); }

void RunEvents::OnStop(int score, bool continued) { PassOn(&RunListener::OnStop, score, continued); }

void RunEvents::OnAbort() { PassOn(&RunListener::OnAbort); }

}  // namespace game
