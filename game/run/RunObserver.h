#pragma once

#include "game/kinds/BallId.h"

namespace game {

// Hears what happens in a run, as Engine and Panda report it: for traces of simulated games
// and for tests. Every operation does nothing unless a derived observer overrides it; none is
// installed in the game, so reporting costs a virtual call that returns at once.
class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // Engine.Play and Engine.Continue ran.
  virtual void OnPlay() {}
  virtual void OnContinue() {}
  // A wind found the panda standing; a silent one throws nothing because a follow-up is due.
  virtual void OnWind(int /*side*/, bool /*silent*/) {}
  // An object was thrown: drawn from the pool, with the number drawn before it in this run,
  // or a follow-up (progress -1).
  virtual void OnThrow(BallId /*kind*/, int /*side*/, bool /*followup*/, int /*progress*/) {}
  // The panda dodged an object (the new score) or was hit by one (the hearts left).
  virtual void OnDodge(BallId /*kind*/, int /*score*/) {}
  virtual void OnHit(BallId /*kind*/, int /*hearts*/) {}
  // The hit that took the hearts below zero.
  virtual void OnFall(BallId /*kind*/) {}
  // Engine.Stop and Engine.Abort ran.
  virtual void OnStop(int /*score*/) {}
  virtual void OnAbort() {}

  // The observer installed, else one that ignores everything.
  static RunObserver& Current() noexcept;
  // Installs `observer` (nullptr: none), which must outlive its installation; returns the one
  // installed before.
  static RunObserver* Install(RunObserver* observer) noexcept;
};

}  // namespace game
