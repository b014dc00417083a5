#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// Force: spread over the next physics step (a force of F on mass m changes the velocity by
// F / m x 0.02 s). Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// A body of the 2D physics world that moves its object. The world's steps write the body's
// pose into the object's transform; moving the transform by hand teleports the body. Values
// set before the component is awake are applied when the body is made.
class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D BodyType() const noexcept { return _settings.type; }
  void SetBodyType(RigidbodyType2D type);
  float Mass() const noexcept { return _settings.mass; }
  // Must be greater than 0.
  void SetMass(float mass);
  float GravityScale() const noexcept { return _settings.gravityScale; }
  void SetGravityScale(float scale);
  // Linear and angular damping per second.
  float Drag() const noexcept { return _settings.drag; }
  void SetDrag(float drag);
  float AngularDrag() const noexcept { return _settings.angularDrag; }
  void SetAngularDrag(float drag);

  // World units per second.
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 Position() const;

  // With ForceMode2D::Force the push acts during the next physics step only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  PhysicsWorld& World() const;

  PhysicsWorld::BodySettings _settings;
  PhysicsWorld::Body* _body = nullptr;
};

}  // namespace platform
