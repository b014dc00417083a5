#pragma once

#include "game/kinds/BallId.h"

namespace game {

// Hears the events of a run, which Engine and Panda announce once through the scene's
// RunEvents. Every operation does nothing unless a listener overrides it.
class RunListener {
 public:
  virtual ~RunListener() = default;

  // Engine.Play and Engine.Continue ran; the panda stands with its hearts (3, or 0 after a
  // continue) and its score (0 after a play).
  virtual void OnPlay() {}
  virtual void OnContinue() {}
  // A wind found the panda standing; a silent one throws nothing because a follow-up is due.
  virtual void OnWind(int /*side*/, bool /*silent*/) {}
  // An object was thrown: drawn from the pool, with the number drawn before it in this run,
  // or a follow-up (progress -1).
  virtual void OnThrow(BallId /*kind*/, int /*side*/, bool /*followup*/, int /*progress*/) {}
  // The panda dodged an object (the new score) or was hit by one (the hearts left, below 0
  // for the fatal hit).
  virtual void OnDodge(BallId /*kind*/, int /*score*/) {}
  virtual void OnHit(BallId /*kind*/, int /*hearts*/) {}
  // The fatal hit, after its OnHit: the panda has fallen.
  virtual void OnFall(BallId /*kind*/) {}
  // Engine.Stop ran, with the run's score and whether the run had been continued; Engine.Abort
  // ran.
  virtual void OnStop(int /*score*/, bool /*continued*/) {}
  virtual void OnAbort() {}
};

}  // namespace game
