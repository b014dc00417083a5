/*
 * Runs a Box2D world beside the scene's transforms and keeps the two in step. Colliders and
 * rigidbodies register records here, and most changes to a collider only mark its record dirty.
 * FixedStep then applies those changes and any moved transforms to Box2D, steps it, writes the
 * poses back and delivers the trigger contacts collected on the way. The pose stored in each
 * record is what tells a move by game code from one by the simulation.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"

// b2World::Step times each of its phases with b2Timer, two clock reads a phase, for a profile
// (b2World::GetProfile) that nothing here reads, and the library has no switch to leave it out.
// These definitions take the place of the library's: its calls to them go through the dynamic
// linker, which binds them to the executable's own definitions first. So a step reads no clock.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace platform {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Box2D refuses shapes smaller than its linear slop.
constexpr float SmallestExtent = 0.005f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// A value outside the three named ones also ends up as a dynamic body.
b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Where a transform stood when the physics world last looked, in world space: what it
// compares to notice that game code moved the object.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  // The comparison is exact, without tolerance. That works because the stored pose is itself read
  // from the transform, so an untouched object compares equal.
  bool operator==(const Pose& o) const {
    return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
           rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
           rotation.w == o.rotation.w;
  }
};

Pose ReadPose(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

// Only the turn around z reaches the 2D world: 90 degrees become about 1.571 radians.
float Radians(const Pose& pose) { return pose.rotation.EulerAngles().z / DegreesPerRadian; }

void MoveBody(b2Body& body, const Pose& pose) { body.SetTransform(ToB2(pose.position.XY()), Radians(pose)); }

// Box2D knows no depth, so the transform keeps its own z. The body's angle is a world angle and is
// made local to the parent: a body at 90 degrees below a parent at 30 gets a local turn of 60.
void WritePose(Transform& transform, const b2Body& body) {
  const b2Vec2 position = body.GetPosition();
  transform.SetPosition({position.x, position.y, transform.Position().z});
  const Quaternion world = Quaternion::Euler(0, 0, body.GetAngle() * DegreesPerRadian);
  const Transform* parent = transform.Parent();
  transform.SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

}  // namespace

// The handle that CreateBody returns. Impl holds each one through a unique_ptr, so its address
// stays the same while the list grows, and it is valid until DestroyBody.
struct PhysicsWorld::Body {
  Rigidbody2D* owner;
  b2Body* body;
  Pose pose;
};

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
  // The record of one registered collider. Box2D's fixture points back to it through its user
  // data, so it must stay at one address for as long as the fixture exists. `fixture` is null
  // before the first build and for hit areas. `pose` counts only together with `ownBody`; a
  // collider on a rigidbody moves with the pose in its Body.
  struct Fixture {
    Collider2D* collider = nullptr;
    b2Fixture* fixture = nullptr;
    // The body of a collider whose object has no Rigidbody2D: kinematic, following the transform.
    b2Body* ownBody = nullptr;
    Body* attached = nullptr;
    Pose pose;
    int layer = 0;
    Vector3 scale;
    bool dirty = true;
  };

  Impl(Vector2 gravity, const PhysicsLayers& sceneLayers) : world(ToB2(gravity)), layers(sceneLayers) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  static Fixture& Of(b2Fixture* fixture) { return *reinterpret_cast<Fixture*>(fixture->GetUserData().pointer); }

  // Takes the place of Box2D's own category and mask filter, so the layer matrix alone decides
  // whether two fixtures may touch.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return layers.Collides(Of(a).collider->Owner().Layer(), Of(b).collider->Owner().Layer());
  }

  // Box2D calls this in the middle of Step, while the world is locked against creating and
  // destroying bodies. The pair is therefore only queued, and DeliverTriggerEnters tells the
  // components after the step.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) triggerEnters.emplace_back(Of(a).collider, Of(b).collider);
  }

  Fixture* Find(const Collider2D& collider) {
    for (const auto& entry : fixtures) {
      if (entry->collider == &collider) return entry.get();
    }
    return nullptr;
  }

  // A null rigidbody finds nothing, as each Body has an owner, so Build can pass on
  // AttachedRigidbody without a check.
  Body* BodyOf(const Rigidbody2D* rigidbody) {
    for (const auto& body : bodies) {
      if (body->owner == rigidbody) return body.get();
    }
    return nullptr;
  }

  // Box2D gives a body the mass of its fixtures at density 1; scale that to the body's mass,
  // keeping the centre and the spread of the fixtures.
  static void UpdateMass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures at density 1; otherwise a second call would scale the result
    // of the first.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float centerSquared = b2Dot(data.center, data.center);
    // A body without fixtures still needs some inertia, or torque could not turn it. This is the
    // value of a disc of radius 0.5: half of mass times 0.25.
    float centralInertia = 0.125f * mass;
    if (body.GetFixtureList() && data.mass > 0)
      centralInertia = (data.I - data.mass * centerSquared) * mass / data.mass;
    if (!body.GetFixtureList()) data.center.SetZero();
    data.mass = mass;
    // Box2D gives and takes the inertia about the body's origin, so the part due to the centre's
    // distance comes off before scaling and goes back on with the new mass. A 2 by 2 box centred
    // at (1, 0) has mass 4 and inertia 6.67, of which 2.67 is its own. For a mass of 8 that
    // becomes 5.33, and 5.33 + 8 * 1 = 13.33.
    data.I = centralInertia + mass * b2Dot(data.center, data.center);
    body.SetMassData(&data);
  }

  void Unbuild(Fixture& entry) {
    if (entry.fixture) {
      b2Body* body = entry.fixture->GetBody();
      body->DestroyFixture(entry.fixture);
      entry.fixture = nullptr;
      // Destroying a fixture makes Box2D recompute the mass from those that remain, so the
      // rigidbody's mass has to be set again. `attached` is still needed for this and is cleared
      // last.
      if (entry.attached) UpdateMass(*body, entry.attached->owner->Mass());
    }
    if (entry.ownBody) world.DestroyBody(std::exchange(entry.ownBody, nullptr));
    entry.attached = nullptr;
  }

  void Build(Fixture& entry) {
    Unbuild(entry);
    entry.dirty = false;
    Collider2D& collider = *entry.collider;
    // A hit area keeps its record but gets no fixture. As it is no longer dirty, later steps pass
    // over it until something marks it again.
    if (collider.IsHitArea()) return;
    const Transform& transform = collider.GetTransform();
    entry.attached = BodyOf(collider.AttachedRigidbody());
    b2Body* body = entry.attached ? entry.attached->body : nullptr;
    // Without a body to join, the collider gets one of its own where the transform stands. The
    // pose is stored at once, so the same step does not take it for a move.
    if (!body) {
      b2BodyDef definition;
      definition.type = b2_kinematicBody;
      entry.pose = ReadPose(transform);
      definition.position = ToB2(entry.pose.position.XY());
      definition.angle = Radians(entry.pose);
      body = entry.ownBody = world.CreateBody(&definition);
    }
    // Layer and scale are remembered as built; TakeSceneChanges compares them with the object's
    // current ones.
    entry.layer = collider.Owner().Layer();
    entry.scale = transform.LossyScale();
    const ColliderShape outline = collider.Shape(entry.scale);
    // Both shapes may live on the stack, as CreateFixture makes its own copy of the one it is
    // given.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef definition;
    if (outline.kind == ColliderShape::Kind::Circle) {
      circle.m_p = ToB2(outline.center);
      circle.m_radius = std::max(outline.radius, SmallestExtent);
      definition.shape = &circle;
    } else {
      box.SetAsBox(std::max(outline.halfSize.x, SmallestExtent), std::max(outline.halfSize.y, SmallestExtent),
                   ToB2(outline.center), 0);
      definition.shape = &box;
    }
    definition.density = 1;
    definition.isSensor = collider.IsTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    entry.fixture = body->CreateFixture(&definition);
    // Adding a fixture with a density also resets the body's mass, so it is set once more.
    if (entry.attached) UpdateMass(*body, entry.attached->owner->Mass());
  }

  // A collider whose object was scaled keeps its fixture, and so its contacts: its shape is
  // resized in place, and the broad phase is told once the step's moves are known. Says
  // whether it could be (not across kinds).
  bool Resize(Fixture& entry, Vector3 scale) {
    const ColliderShape outline = entry.collider->Shape(scale);
    b2Shape& shape = *entry.fixture->GetShape();
    if (outline.kind == ColliderShape::Kind::Circle && shape.GetType() == b2Shape::e_circle) {
      auto& circle = static_cast<b2CircleShape&>(shape);
      circle.m_p = ToB2(outline.center);
      circle.m_radius = std::max(outline.radius, SmallestExtent);
    } else if (outline.kind == ColliderShape::Kind::Box && shape.GetType() == b2Shape::e_polygon) {
      static_cast<b2PolygonShape&>(shape).SetAsBox(std::max(outline.halfSize.x, SmallestExtent),
                                                   std::max(outline.halfSize.y, SmallestExtent), ToB2(outline.center),
                                                   0);
    } else {
      return false;
    }
    entry.scale = scale;
    b2Body& body = *entry.fixture->GetBody();
    // The new size changes the spread of the fixtures and with it the inertia, even though the
    // mass stays.
    if (entry.attached) UpdateMass(body, entry.attached->owner->Mass());
    resized.push_back(&body);
    return true;
  }

  void Move(b2Body& body, const Pose& pose) {
    MoveBody(body, pose);
    moved.push_back(&body);
  }

  // Takes what game code changed on the transforms and colliders since the last step.
  void TakeSceneChanges() {
    // These lists hold plain pointers to bodies that may be destroyed between steps, so they are
    // emptied before anything reads them.
    resized.clear();
    moved.clear();
    // Shapes come before poses: moving a body places its broad-phase proxies around the shapes it
    // has at that moment.
    for (const auto& entry : fixtures) {
      if (!entry->dirty && entry->fixture) {
        const Vector3 scale = entry->collider->GetTransform().LossyScale();
        // Resizing is tried first because a rebuild destroys the fixture with its contacts, and a
        // trigger that still overlaps would then report a second enter.
        if (scale != entry->scale && !Resize(*entry, scale)) entry->dirty = true;
      }
      if (entry->dirty) Build(*entry);
    }
    for (const auto& body : bodies) {
      const Pose pose = ReadPose(body->owner->GetTransform());
      // The world pose is compared, so moving a parent object counts as a move too. The body is
      // set to the new place directly, without sweeping the path between.
      if (pose == body->pose) continue;
      Move(*body->body, pose);
      body->pose = pose;
    }
    for (const auto& entry : fixtures) {
      if (!entry->fixture) continue;
      const int layer = entry->collider->Owner().Layer();
      if (layer != entry->layer) {
        entry->layer = layer;
        // Makes Box2D ask ShouldCollide again for the contacts this fixture already has, and look
        // for pairs that the new layer allows.
        entry->fixture->Refilter();
      }
      if (!entry->ownBody) continue;
      const Pose pose = ReadPose(entry->collider->GetTransform());
      if (pose == entry->pose) continue;
      Move(*entry->ownBody, pose);
      entry->pose = pose;
    }
    // A move puts a body's broad-phase proxies around its shapes as they are now; a resized
    // body that did not move gets that from a move to where it stands.
    for (b2Body* body : resized) {
      if (std::find(moved.begin(), moved.end(), body) == moved.end())
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
  }

  void WriteBackPoses() {
    for (const auto& body : bodies) {
      // For a disabled or static body the transform leads and the body follows it, through
      // TakeSceneChanges, so there is nothing to write back.
      if (!body->body->IsEnabled() || body->body->GetType() == b2_staticBody) continue;
      Transform& transform = body->owner->GetTransform();
      WritePose(transform, *body->body);
      // Read back from the transform rather than copied from the body: passing through the
      // parent's transform may round the values, and the next step would take the difference for a
      // move by game code.
      body->pose = ReadPose(transform);
    }
  }

  static void Deliver(Collider2D& self, Collider2D& other) {
    for (Component* component : self.Owner().GetComponents<Component>()) {
      // An earlier receiver may have destroyed or disabled this component, so it is checked just
      // before its own call.
      const Ref<Component> receiver(component);
      if (receiver && receiver->IsActiveAndEnabled()) Guarded([&] { receiver->OnTriggerEnter2D(other); });
    }
  }

  void DeliverTriggerEnters() {
    const auto enters = std::exchange(triggerEnters, {});
    for (const auto& [a, b] : enters) {
      // A receiver may take either collider out of the world before the other side hears.
      const auto bothIn = [&, &a = a, &b = b] { return a && b && Find(*a) && Find(*b); };
      // Asked again before the second call: if a's components disable b, b leaves the world and
      // its side is not told. Being alive is not enough, as a disabled collider still exists,
      // hence the search in the records.
      if (bothIn()) Deliver(*a, *b);
      if (bothIn()) Deliver(*b, *a);
    }
  }

  // Declared before the records, so it is destroyed after them. It owns the Box2D bodies and
  // fixtures, to which the records hold only plain pointers.
  b2World world;
  // Which layers touch: the scene's.
  const PhysicsLayers& layers;
  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<std::unique_ptr<Fixture>> fixtures;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> triggerEnters;
  // The bodies resized and moved in this step's TakeSceneChanges.
  std::vector<b2Body*> resized;
  std::vector<b2Body*> moved;
};

// `_gravity` is declared before `_impl` in the class and so already has its default value when it
// is passed on here.
PhysicsWorld::PhysicsWorld(Scene& scene) : _impl(std::make_unique<Impl>(_gravity, scene.System<PhysicsLayers>())) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector2 gravity) {
  _gravity = gravity;
  _impl->world.SetGravity(ToB2(gravity));
}

// The order matters. Scene changes go in before the step so that it works on current poses and
// shapes. Poses are written back before delivery, so receivers see where the objects ended up.
// Delivery comes last, when the world is unlocked and receivers may remove colliders; what they
// move or mark dirty is taken up by the next step.
void PhysicsWorld::FixedStep(float stepSeconds) {
  _impl->TakeSceneChanges();
  _impl->world.Step(stepSeconds, VelocityIterations, PositionIterations);
  _impl->WriteBackPoses();
  _impl->DeliverTriggerEnters();
}

PhysicsWorld::Body& PhysicsWorld::CreateBody(Rigidbody2D& owner, const BodySettings& settings) {
  const Pose pose = ReadPose(owner.GetTransform());
  b2BodyDef definition;
  definition.position = ToB2(pose.position.XY());
  definition.angle = Radians(pose);
  // The body starts outside the simulation and joins with SetSimulated.
  definition.enabled = false;
  b2Body* body = _impl->world.CreateBody(&definition);
  _impl->bodies.push_back(std::make_unique<Body>(Body{&owner, body, pose}));
  Body& made = *_impl->bodies.back();
  Apply(made, settings);
  // Velocities are set after Apply, because a new Box2D body is static until its type is set, and
  // a static body ignores them.
  body->SetLinearVelocity(ToB2(settings.velocity));
  body->SetAngularVelocity(settings.angularVelocity / DegreesPerRadian);
  // Colliders of the object that joined before the body move onto it.
  for (const auto& entry : _impl->fixtures) {
    if (&entry->collider->Owner() == &owner.Owner()) entry->dirty = true;
  }
  return made;
}

void PhysicsWorld::DestroyBody(Body& body) {
  // Box2D destroys a body's fixtures along with it, so the records drop their pointers first.
  // Being dirty, colliders that are still registered are built anew in the next step.
  for (const auto& entry : _impl->fixtures) {
    if (entry->attached != &body) continue;
    entry->fixture = nullptr;
    entry->attached = nullptr;
    entry->dirty = true;
  }
  _impl->world.DestroyBody(body.body);
  auto& bodies = _impl->bodies;
  // `body` must come from CreateBody of this world, as the search has to find it. The erase frees
  // it, so the reference is dead afterwards.
  bodies.erase(std::find_if(bodies.begin(), bodies.end(), [&](const auto& owned) { return owned.get() == &body; }));
}

// Leaves the velocities in `settings` alone; only CreateBody uses those. The mass comes after the
// type, since a change of type makes Box2D recompute it and only a dynamic body takes one.
void PhysicsWorld::Apply(Body& body, const BodySettings& settings) {
  body.body->SetType(ToB2(settings.type));
  body.body->SetGravityScale(settings.gravityScale);
  body.body->SetLinearDamping(settings.drag);
  body.body->SetAngularDamping(settings.angularDrag);
  Impl::UpdateMass(*body.body, settings.mass);
}

void PhysicsWorld::SetSimulated(Body& body, bool simulated) { body.body->SetEnabled(simulated); }

Vector2 PhysicsWorld::Velocity(const Body& body) { return FromB2(body.body->GetLinearVelocity()); }

void PhysicsWorld::SetVelocity(Body& body, Vector2 velocity) { body.body->SetLinearVelocity(ToB2(velocity)); }

// Callers work in degrees per second, Box2D in radians: pi radians per second read as 180.
float PhysicsWorld::AngularVelocity(const Body& body) { return body.body->GetAngularVelocity() * DegreesPerRadian; }

void PhysicsWorld::SetAngularVelocity(Body& body, float degreesPerSecond) {
  body.body->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

Vector2 PhysicsWorld::Position(const Body& body) { return FromB2(body.body->GetPosition()); }

// An impulse changes the velocity at once, by impulse / mass: 10 on a mass of 2 adds 5. A force
// acts over the next step only: 10 on the same mass adds 0.1 in a step of 0.02 s, so a lasting
// push has to be repeated for each step. Both wake a sleeping body and affect dynamic bodies only.
void PhysicsWorld::AddForce(Body& body, Vector2 force, bool impulse) {
  if (impulse) {
    body.body->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body.body->ApplyForceToCenter(ToB2(force), true);
  }
}

// Unlike the angular velocity, the torque is passed on unconverted, so its effect is in radians:
// divided by the inertia it gives radians per second squared, or radians per second for an
// impulse.
void PhysicsWorld::AddTorque(Body& body, float torque, bool impulse) {
  if (impulse) {
    body.body->ApplyAngularImpulse(torque, true);
  } else {
    body.body->ApplyTorque(torque, true);
  }
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  if (Impl::Fixture* existing = _impl->Find(collider)) {
    existing->dirty = true;
    return;
  }
  // A new record starts out dirty, which is what gets its fixture built in the next
  // TakeSceneChanges.
  auto entry = std::make_unique<Impl::Fixture>();
  entry->collider = &collider;
  _impl->fixtures.push_back(std::move(entry));
}

// Only marks the record, so several changes between two steps cost one rebuild.
void PhysicsWorld::RebuildCollider(Collider2D& collider) {
  if (Impl::Fixture* existing = _impl->Find(collider)) existing->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  auto& fixtures = _impl->fixtures;
  const auto found =
      std::find_if(fixtures.begin(), fixtures.end(), [&](const auto& entry) { return entry->collider == &collider; });
  if (found == fixtures.end()) return;
  // The fixture has to go before its record, to which its user data points. Trigger pairs still
  // waiting for delivery are dropped by the search in DeliverTriggerEnters.
  _impl->Unbuild(**found);
  fixtures.erase(found);
}

}  // namespace platform
