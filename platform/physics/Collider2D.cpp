/*
 * Ties a collider's enabled state and its shape settings to the scene's physics world. Enabling
 * registers it, disabling removes it, and setters ask for a rebuild.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void Collider2D::SetIsTrigger(bool trigger) {
  // An unchanged value must not cause a rebuild, since that replaces the fixture and ends its
  // contacts.
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetHitArea(bool hitArea) {
  if (hitArea == _hitArea) return;
  _hitArea = hitArea;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return Owner().GetComponent<Rigidbody2D>(); }

void Collider2D::OnEnable() { GetScene().System<PhysicsWorld>().AddCollider(*this); }

void Collider2D::OnDisable() { GetScene().System<PhysicsWorld>().RemoveCollider(*this); }

void Collider2D::ShapeChanged() {
  // The scene may have no physics world, in which case there is nothing to rebuild.
  if (PhysicsWorld* world = GetScene().FindSystem<PhysicsWorld>()) world->RebuildCollider(*this);
}

}  // namespace platform
