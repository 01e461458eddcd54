// Collider side of the physics world: standalone objects, compound members, shape fitting.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/material.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vz::physics::detail {
namespace {

// The centre is scaled first, then turned and moved with the object: centre (0, 1, 0) at scale (1,
// 2, 1) on an unrotated object at (5, 0, 0) gives (5, 2, 0).
btTransform ColliderFrame(const Collider& c) {
  const Transform& t = c.transform();
  return ToBt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), ToBt(c.center() * t.lossyScale()));
}

// The result also indexes the compound's children, because RebuildBody fills both from the same
// list in the same order. It is -1 for a collider connected since the last rebuild.
int ChildIndex(const PhysicsObject& o, ColliderId id) {
  for (std::size_t i = 0; i < o.shapes.size(); ++i) {
    if (o.shapes[i] == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// The nearest body on the collider's object or above it. One on its own object is the
// nearest as long as it lives, so it is remembered: pooled colliders reconnect often.
Rigidbody* PhysicsWorld::FindBody(Collider& c, const Rigidbody* exclude) {
  if (Rigidbody* own = c.ownBody_.get(); own && own != exclude) return own;
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
    if (rb && rb != exclude) {
      // Only a body on the collider's own object is remembered; one further up can change when the
      // object is reparented, so it is searched for each time.
      if (t == &c.transform()) c.ownBody_ = rb;
      return rb;
    }
  }
  return nullptr;
}

void PhysicsWorld::ConnectCollider(Collider& c, Rigidbody* exclude) {
  if (c.connected_) return;
  physics::Initialize();
  EnsureBullet();
  // Disconnecting bumps the id but keeps it, so a reconnecting collider skips this;
  // DestroyCollider is what gives the slot back.
  if (!c.id_.valid()) c.id_ = ColliderSlots::Acquire(c);
  c.connected_ = true;
  Rigidbody* rb = FindBody(c, exclude);
  bool own = rb && !c.isTrigger_ && &rb->gameObject() == &c.gameObject();
  // One of a body that is about to be enabled is fitted to the scale by the body's first scan.
  if (!c.shape_ || !own || rb->Live()) {
    c.fittedScale_ = c.transform().lossyScale();
    c.FitShape(c.fittedScale_);
  }
  if (rb && !c.isTrigger_) {
    c.body_ = rb;
    rb->members_.push_back(&c);
    // A collider on the body's own object moves with the body's scan entry and is refitted by
    // RefitOwnMembers. One on a child object can move by itself, so it gets its own entry and is
    // counted in followingMembers_.
    if (!own && c.syncIndex_ < 0) {
      sync_.Add(c.transform(), nullptr, &c, c.syncIndex_);
      ++rb->followingMembers_;
    }
    // A body that is not live needs no queueing here, since EnableBody runs RebuildBody itself.
    if (rb->Live()) QueueRebuild(*rb);
    return;
  }
  // Triggers come here even under a body, and take that body along so the pair rule can keep the
  // two apart.
  MakeStandalone(c, rb);
}

void PhysicsWorld::MakeStandalone(Collider& c, Rigidbody* attached) {
  PhysicsObject& o = c.standalone_;
  o.kind = c.isTrigger_ ? Kind::Trigger : Kind::Static;
  o.rigidbody = attached;
  o.layer = c.gameObject().layer();
  o.compound = false;
  o.shapes = {c.id_};
  o.firstShape = c.id_;
  // The first connection makes the Bullet object; o.bt is still null then, so ReplaceShape could
  // not be used. Later connections reuse the object and bring its shape and filter bits up to
  // date.
  if (!c.object_) {
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setFriction(kObjectFriction);
    c.object_->setRestitution(kObjectRestitution);
    c.object_->setCollisionShape(c.shape_.get());
    o.bt = c.object_.get();
  } else {
    ReplaceShape(o, c.shape_.get());
    SetFilterBits(*o.bt, o.layer);
  }
  o.keep = {c.shape_};
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object_->setCollisionFlags(flags);
  PlaceStandalone(c);
  o.enabled = true;
  // A disconnected collider stays in the world disabled, and AddObject would return early for it
  // without waking it, so it is enabled in place.
  if (o.inWorld) {
    EnableObject(o);
  } else {
    AddObject(o);
  }
  sync_.Add(c.transform(), nullptr, &c, c.syncIndex_);
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
  btTransform t = ColliderFrame(c);
  c.object_->setWorldTransform(t);
  c.object_->setInterpolationWorldTransform(t);
}

void PhysicsWorld::DisconnectCollider(Collider& c) {
  if (!c.connected_) return;
  c.connected_ = false;
  c.id_ = ColliderSlots::Bump(c.id_);  // its pairs end without an exit
  // Taken before the entry is removed; it tells whether ConnectCollider counted this member in
  // followingMembers_.
  const bool followed = c.syncIndex_ >= 0;
  sync_.Remove(c.syncIndex_);
  if (Rigidbody* rb = c.body_) {
    if (followed) --rb->followingMembers_;
    std::erase(rb->members_, &c);
    c.body_ = nullptr;
    if (rb->Live()) QueueRebuild(*rb);
    return;
  }
  DisableObject(c.standalone_);
}

void PhysicsWorld::DestroyCollider(Collider& c) {
  DisconnectCollider(c);
  if (c.object_) {
    // Out of the world before the Bullet object is freed, since the world holds a plain pointer to
    // it.
    RemoveObject(c.standalone_);
    c.object_.reset();
    c.standalone_ = PhysicsObject{};
  }
  ColliderSlots::Release(c.id_);
  c.id_ = {};
}

void PhysicsWorld::ColliderSizeChanged(Collider& c) {
  if (!c.connected_) return;
  // True means c.shape_ is now a different shape object, which has to be swapped in. False means
  // it was resized in place, so pointers still hold but the box and inertia derived from it are
  // out of date.
  bool fresh = c.FitShape(c.fittedScale_);
  if (Rigidbody* rb = c.body_) {
    if (fresh || !rb->Live()) {
      QueueRebuild(*rb);
      return;
    }
    if (rb->compound_) {
      int i = ChildIndex(rb->object_, c.id_);
      // The transform is unchanged; passing it back makes the compound recompute its stored bounds
      // from the resized child.
      if (i >= 0) rb->compound_->updateChildTransform(i, rb->compound_->getChildTransform(i), true);
    }
    ApplyMass(*rb);
    UpdateAabb(rb->object_);
    return;
  }
  if (fresh) {
    ReplaceShape(c.standalone_, c.shape_.get());
    c.standalone_.keep = {c.shape_};
  } else {
    UpdateAabb(c.standalone_);
  }
}

void PhysicsWorld::ColliderPlacementChanged(Collider& c) {
  if (!c.connected_) return;
  if (Rigidbody* rb = c.body_) {
    // A rebuild rather than a child move, because the centre decides the body's form: a lone
    // collider going from (0, 0, 0) to (0, 1, 0) turns a plain shape into a compound.
    if (rb->Live()) QueueRebuild(*rb);
    return;
  }
  PlaceStandalone(c);
  UpdateAabb(c.standalone_);
}

void PhysicsWorld::OnColliderMoved(Collider& c) { Get().ColliderMoved(c); }

void PhysicsWorld::ColliderMoved(Collider& c) {
  if (!c.connected_) return;
  // Moved under another body (or out from under one): it belongs there now.
  if (FindBody(c, nullptr) != c.attachedRigidbody()) {
    // Must come first: ConnectCollider does nothing while connected_ is set.
    DisconnectCollider(c);
    ConnectCollider(c);
    return;
  }
  Vector3 scale = c.transform().lossyScale();
  if (scale != c.fittedScale_) {
    // Stored before the call, which fits the shape to fittedScale_.
    c.fittedScale_ = scale;
    ColliderSizeChanged(c);
  }
  if (c.body_) {
    MemberMoved(c);
    return;
  }
  PlaceStandalone(c);
  UpdateAabb(c.standalone_);
}

// A collider on a child object of a body: its place in the compound follows the child.
void PhysicsWorld::MemberMoved(Collider& c) {
  Rigidbody& rb = *c.body_;
  if (!rb.Live() || !rb.compound_) return;
  int i = ChildIndex(rb.object_, c.id_);
  // Not in the compound yet; the rebuild that adds it takes the child's pose at that time.
  if (i < 0) return;
  btTransform local = ToBt(rb.transform().position(), rb.transform().rotation()).inverse() * ColliderFrame(c);
  const btTransform& now = rb.compound_->getChildTransform(i);
  // When child and body move together the local pose comes out the same and nothing is queued. The
  // squared limit 1e-12 is a distance of 1e-6, and the dot product is taken absolute because q and
  // -q are the same rotation.
  if ((now.getOrigin() - local.getOrigin()).length2() < 1e-12f &&
      std::abs(now.getRotation().dot(local.getRotation())) > 1 - 1e-7f) {
    return;
  }
  rb.compound_->updateChildTransform(i, local, true);
  UpdateAabb(rb.object_);
}

}  // namespace vz::physics::detail
