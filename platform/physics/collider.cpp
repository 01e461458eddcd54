/*
 * Passes a collider's life cycle and property changes on to the physics world, which keeps its
 * physics state. Enabling connects it and disabling disconnects it; the setters reach the world
 * only while it is connected, and otherwise just store the value. Bounds are computed from the
 * transform and the derived class's half extents, without asking the world.
 */
#include "platform/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace vz {

using physics::detail::PhysicsWorld;

Collider::Collider() = default;

Collider::~Collider() {
  // Normally OnDestroy has done this; a collider freed without it must not leave a slot.
  if (connected_ || object_ || id_.valid()) PhysicsWorld::Get().DestroyCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().ConnectCollider(*this); }
void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->DisconnectCollider(*this);
}
void Collider::OnDestroy() { PhysicsWorld::Get().DestroyCollider(*this); }

void Collider::set_isTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (!connected_) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  // A trigger change is applied by disconnecting and connecting again; isTrigger_ is already
  // updated, so the new connection is made with the new value.
  w.DisconnectCollider(*this);
  w.ConnectCollider(*this);
}

void Collider::set_center(const Vector3& c) {
  if (c == center_) return;
  center_ = c;
  if (connected_) PhysicsWorld::Get().ColliderPlacementChanged(*this);
}

void Collider::OnSizeChanged() {
  if (connected_) PhysicsWorld::Get().ColliderSizeChanged(*this);
}

// A collider in a body's compound answers with that body; otherwise the standalone object's
// rigidbody, possibly null, is used.
Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_ : standalone_.rigidbody; }

Bounds Collider::bounds() const {
  const Transform& t = transform();
  Vector3 half = ScaledHalfExtents(t.lossyScale());
  glm::mat3 r = glm::mat3_cast(t.rotation());
  Vector3 extents{0, 0, 0};
  // Each rotated axis adds its absolute reach along the world axes. Half extents of 1 turned 45
  // degrees about z reach about 1.41 in x and y and stay 1 in z.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(r[axis]) * half[axis];
  Bounds b;
  b.center = t.TransformPoint(center_);
  b.extents = extents;
  return b;
}

}  // namespace vz
