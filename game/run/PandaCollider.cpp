#include "game/run/PandaCollider.h"

#include "game/run/Panda.h"

namespace game {

void PandaCollider::OnTriggerEnter2D(platform::Collider2D& other) { Panda->OnTriggerEnter2D(other); }

}  // namespace game
