#pragma once

#include "game/kinds/ThrownKinds.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

namespace game {

// On every thrown object, with a Rigidbody2D and a 2D trigger area on the same object, which
// is named "Balls/" and its kind: places the object at its side, launches it with a push and
// a spin on the collision layer of its side, lets it touch something once only, and bounces
// it back when it hits the panda.
class Ball final : public platform::Component {
 public:
  // Set on the template: the object's kind, and the spin given at launch.
  BallId Kind = ThrownKinds.front().id;
  float Torque = 0;

  // The object has struck the panda (Recoil ran).
  bool Hit() const noexcept { return _hit; }

  // Side 1 is the right, anything else the left: 20 units beside the parent's origin, pushed
  // towards the other side for one physics step with a random lift, on "CollisionR" for side 1
  // and "CollisionL" otherwise.
  void Initialize(int side);
  // Bounces back: velocity (10 x direction, -10).
  void Recoil(int direction);

  // Whatever it touches, its trigger area goes.
  void OnTriggerEnter2D(platform::Collider2D& other) override;

 private:
  bool _hit = false;
};

}  // namespace game
