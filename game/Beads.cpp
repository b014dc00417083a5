#include "game/Beads.h"

namespace game {

void Beads::Fall() {}

}  // namespace game
