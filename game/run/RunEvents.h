#pragma once

#include <type_traits>
#include <vector>

#include "game/run/RunListener.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/SceneSystem.h"

namespace platform {
class Scene;
}

namespace game {

// The run's events, each announced once by calling its operation here, and passed on to every
// listener in the order they began to listen: Engine itself, the screens, the sounds, the
// analytics, a sim's tally and trace. One for each scene:
//
//   game::RunEvents::Of(*this).Listen(*this);          // a listening component, in its Awake
//   game::RunEvents::Of(*this).OnDodge(kind, score);   // the panda, at a dodge
//
// Each listener hears an event inside the engine's guard: one that throws is logged, and the
// listeners after it still hear the event.
class RunEvents final : public platform::SceneSystem, public RunListener {
 public:
  explicit RunEvents(platform::Scene& /*scene*/) {}

  // The events of the scene that `component` is in.
  static RunEvents& Of(const platform::Component& component);

  // `listener` hears every event from now on, after those that listened before it. One that is
  // a component stops hearing once it is destroyed; any other leaves by Forget before it goes.
  void Listen(RunListener& listener);
  void Forget(const RunListener& listener);

  void OnPlay() override;
  void OnContinue() override;
  void OnWind(int side, bool silent) override;
  void OnThrow(BallId kind, int side, bool followup, int progress) override;
  void OnDodge(BallId kind, int score) override;
  void OnHit(BallId kind, int hearts) override;
  void OnFall(BallId kind) override;
  void OnStop(int score, bool continued) override;
  void OnAbort() override;

 private:
  struct Entry {
    RunListener* listener;
    // Set when the listener is a component.
    platform::Ref<platform::Component> component;

    bool Gone() const noexcept { return component.IsSet() && !component; }
  };

  template <class... Args>
  void PassOn(void (RunListener::*event)(Args...), std::type_identity_t<Args>... args);

  std::vector<Entry> _listeners;
};

}  // namespace game
