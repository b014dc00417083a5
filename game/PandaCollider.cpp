#include "game/PandaCollider.h"

namespace game {

void PandaCollider::OnTriggerEnter2D(platform::Collider2D&) {}

}  // namespace game
