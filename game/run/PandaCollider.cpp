/*
 * Hands every contact to Panda unfiltered, and names that reference in the wiring check because
 * each forward depends on it.
 */
#include "game/run/PandaCollider.h"

#include "common/runtime/Wiring.h"
#include "game/run/Panda.h"

namespace game {

void PandaCollider::OnTriggerEnter2D(platform::Collider2D& other) { Panda->OnTriggerEnter2D(other); }

void PandaCollider::CheckWiring(common::Wiring& wiring) const { wiring.Needs("PandaCollider.Panda", Panda); }

}  // namespace game
