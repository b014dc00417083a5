/*
 * The panda's actions and callbacks have empty bodies; only Messages gives a result.
 */
#include "game/Panda.h"

namespace game {

void Panda::Reset() {}
void Panda::Continue() {}
void Panda::EvadeLeft() {}
void Panda::EvadeRight() {}
void Panda::Fall() {}
void Panda::Stand() {}
void Panda::Evade() {}
void Panda::SetReflection(int) {}
void Panda::Update() {}
void Panda::OnTriggerEnter2D(platform::Collider2D&) {}
const platform::MessageTable& Panda::Messages() const {
  // Built on the first call and shared by all pandas, since it holds member pointers and no
  // object.
  static const auto table =
      platform::MessageTable::Of<Panda>({{"EvadeLeft", &Panda::EvadeLeft}, {"EvadeRight", &Panda::EvadeRight}});
  return table;
}
void Panda::StartDodge(int) {}
void Panda::Judge(platform::Collider2D&) {}

}  // namespace game
