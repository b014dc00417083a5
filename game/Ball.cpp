/*
 * Recoil marks the ball as hit; the other methods do nothing.
 */
#include "game/Ball.h"

namespace game {

void Ball::Initialize(int) {}
void Ball::Recoil(int) { _hit = true; }
void Ball::OnTriggerEnter2D(platform::Collider2D&) {}

}  // namespace game
