/*
 * Plays the drop at once and the rest clip from a delayed task.
 */
#include "game/Beads.h"

#include "common/TaskScheduler.h"
#include "game/Later.h"

namespace game {

void Beads::Fall() {
  BeadAnimator->Play(BeadFallAnimation.Name());
  // An earlier drop's pending rest would cut this one short.
  common::TaskScheduler::Kill({Id});
  Later(*this, BeadFallAnimation.Length(),
        [](Beads& beads) { beads.BeadAnimator->Play(beads.BeadStandAnimation.Name()); });
}

}  // namespace game
