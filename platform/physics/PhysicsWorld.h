#pragma once

#include <memory>

#include "platform/base/Vector2.h"
#include "platform/core/SceneSystem.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Scene;

// Dynamic bodies move under forces and gravity; kinematic ones move only as told; static
// ones stay.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// The 2D physics of one scene. Every fixed step of scaled time it takes the poses of moved
// objects, steps the world, writes the bodies' poses back into their transforms and then
// delivers OnTriggerEnter2D for every trigger contact that began in the step, to the
// components of both objects. Which layers touch is the scene's PhysicsLayers matrix.
class PhysicsWorld final : public SceneSystem {
 public:
  struct Body;
  struct BodySettings {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    Vector2 velocity;
    float angularVelocity = 0;
  };

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Vector2 Gravity() const noexcept { return _gravity; }
  void SetGravity(Vector2 gravity);

  void FixedStep(float stepSeconds) override;

  // For Rigidbody2D and Collider2D.
  Body& CreateBody(Rigidbody2D& owner, const BodySettings& settings);
  void DestroyBody(Body& body);
  void Apply(Body& body, const BodySettings& settings);
  static void SetSimulated(Body& body, bool simulated);
  static Vector2 Velocity(const Body& body);
  static void SetVelocity(Body& body, Vector2 velocity);
  static float AngularVelocity(const Body& body);
  static void SetAngularVelocity(Body& body, float degreesPerSecond);
  static Vector2 Position(const Body& body);
  static void AddForce(Body& body, Vector2 force, bool impulse);
  static void AddTorque(Body& body, float torque, bool impulse);
  // The collider joins (or, when it is in already, is rebuilt) before the next step.
  void AddCollider(Collider2D& collider);
  // A collider in the world is rebuilt before the next step; one that is not in stays out.
  void RebuildCollider(Collider2D& collider);
  // The collider leaves the world at once.
  void RemoveCollider(Collider2D& collider);

 private:
  Vector2 _gravity{0, -9.81f};
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace platform
