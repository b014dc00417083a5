/*
 * Forwards trigger contacts to the panda, which handles them as its own.
 */
#include "game/PandaCollider.h"

#include "game/Panda.h"

namespace game {

void PandaCollider::OnTriggerEnter2D(platform::Collider2D& other) { Panda->OnTriggerEnter2D(other); }

}  // namespace game
