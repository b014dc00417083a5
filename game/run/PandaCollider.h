#pragma once

#include "common/runtime/Wired.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

namespace game {

class Panda;

// On a further hit area of the panda that sits on an object of its own: passes the contacts
// of that area on to the panda.
class PandaCollider final : public platform::Component, public common::Wired {
 public:
  // Set in the scene.
  platform::Ref<game::Panda> Panda;

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void CheckWiring(common::Wiring& wiring) const override;
};

}  // namespace game
