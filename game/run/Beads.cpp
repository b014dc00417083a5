/*
 * Plays the drop clip and schedules the resting clip after it.
 */
#include "game/run/Beads.h"

#include "common/runtime/Wiring.h"
#include "common/tasks/TaskScheduler.h"
#include "game/run/Later.h"

namespace game {

void Beads::Fall() {
  BeadAnimator->Play(BeadFallAnimation.Name());
  // Has to come before Later, whose new task runs under the same Id and would be cancelled too.
  common::TaskScheduler::Of(GetScene()).Kill({Id});
  Later(*this, BeadFallAnimation.Length(),
        [](Beads& beads) { beads.BeadAnimator->Play(beads.BeadStandAnimation.Name()); });
}

void Beads::CheckWiring(common::Wiring& wiring) const { wiring.Needs("Beads.BeadAnimator", BeadAnimator); }

}  // namespace game
