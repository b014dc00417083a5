/*
 * Keeps a body's settings in `_settings` and passes them on to the world's body while there is
 * one, from Awake to OnDestroy. Setters store the value first, so that what is set before Awake
 * reaches CreateBody. Getters of motion ask the live body and fall back to the settings or the
 * transform without one; forces have no such fallback.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"

namespace platform {

PhysicsWorld& Rigidbody2D::World() const { return GetScene().System<PhysicsWorld>(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _settings.type = type;
  if (_body) World().Apply(*_body, _settings);
}

// The negated test also turns away NaN, and it throws before anything is stored, so the old mass
// stays.
void Rigidbody2D::SetMass(float mass) {
  if (!(mass > 0)) throw ArgumentOutOfRangeException("A body's mass must be greater than 0.");
  _settings.mass = mass;
  if (_body) World().Apply(*_body, _settings);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _settings.gravityScale = scale;
  if (_body) World().Apply(*_body, _settings);
}

void Rigidbody2D::SetDrag(float drag) {
  _settings.drag = drag;
  if (_body) World().Apply(*_body, _settings);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _settings.angularDrag = drag;
  if (_body) World().Apply(*_body, _settings);
}

// `_settings.velocity` holds the last value set, not what the steps have made of it since.
Vector2 Rigidbody2D::Velocity() const { return _body ? PhysicsWorld::Velocity(*_body) : _settings.velocity; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  _settings.velocity = velocity;
  if (_body) PhysicsWorld::SetVelocity(*_body, velocity);
}

float Rigidbody2D::AngularVelocity() const {
  return _body ? PhysicsWorld::AngularVelocity(*_body) : _settings.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _settings.angularVelocity = degreesPerSecond;
  if (_body) PhysicsWorld::SetAngularVelocity(*_body, degreesPerSecond);
}

Vector2 Rigidbody2D::Position() const {
  return _body ? PhysicsWorld::Position(*_body) : GetTransform().Position().XY();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!_body) throw InvalidOperationException("A force needs a body that is awake.");
  PhysicsWorld::AddForce(*_body, force, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body) throw InvalidOperationException("A torque needs a body that is awake.");
  PhysicsWorld::AddTorque(*_body, torque, mode == ForceMode2D::Impulse);
}

// Must run before OnEnable and OnDisable, which dereference `_body` untested.
void Rigidbody2D::Awake() { _body = &World().CreateBody(*this, _settings); }

void Rigidbody2D::OnEnable() { PhysicsWorld::SetSimulated(*_body, true); }

void Rigidbody2D::OnDisable() { PhysicsWorld::SetSimulated(*_body, false); }

void Rigidbody2D::OnDestroy() {
  World().DestroyBody(*_body);
  // From here on the getters fall back again and AddForce throws instead of reaching a destroyed
  // body.
  _body = nullptr;
}

}  // namespace platform
