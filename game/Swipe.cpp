#include "game/Swipe.h"

namespace game {

void Swipe::Update() {}

}  // namespace game
