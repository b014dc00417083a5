/*
 * Every method here has an empty body, so calling one changes nothing.
 */
#include "game/Branch.h"

namespace game {

void Branch::Stand() {}
void Branch::AnimateLeft() {}
void Branch::AnimateRight() {}
void Branch::Start() {}
void Branch::Sway(const platform::AnimationClip&) {}
void Branch::MoveToCorner() {}

}  // namespace game
