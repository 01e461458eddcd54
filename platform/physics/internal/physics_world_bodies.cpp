// Rigidbody side of the physics world: making, enabling and shaping bodies.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/material.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace vz::physics::detail {
namespace {

btCollisionShape* EmptyShape() {
  static auto* shape = new btEmptyShape();  // never freed: bodies may outlive statics at exit
  return shape;
}

// Bullet scales velocity by (1 - d)^dt each step; the engine's drag scales it by
// 1 / (1 + drag * dt). The d that makes the two agree at the fixed step:
btScalar DampingFor(float drag) {
  if (drag <= 0.0f) return 0;
  float dt = Time::fixedDeltaTime();
  // Most bodies share their drags: the last answer is kept (a pool of bricks enabling at
  // once would otherwise take a pow each).
  static float lastDrag = -1, lastDt = 0;
  static btScalar last = 0;
  if (drag == lastDrag && dt == lastDt) return last;
  lastDrag = drag;
  lastDt = dt;
  last = btClamped(btScalar(1) - std::pow(1.0f + drag * dt, -1.0f / dt), btScalar(0), btScalar(1));
  return last;
}

btTransform BodyFrame(const Rigidbody& rb) { return ToBt(rb.transform().position(), rb.transform().rotation()); }

btTransform ColliderFrame(const Collider& c) {
  const Transform& t = c.transform();
  return ToBt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), ToBt(c.center() * t.lossyScale()));
}

bool SameTransform(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

// Radius of the largest sphere inside the body's shape, for continuous detection.
btScalar InnerRadius(const btRigidBody& b) {
  btVector3 lo, hi;
  b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 half = (hi - lo) * btScalar(0.5);
  btScalar r = btMin(half.x(), btMin(half.y(), half.z()));
  return r > btScalar(0.001) ? r : btScalar(0.05);
}

}  // namespace

// Cheap when a pooled body comes back: its colliders are its own already, its kind and
// settings were kept, and its pose and scale are taken by the next transform scan (the
// entry starts unseen), which also wakes it for a step. The broadphase work is the batch's.
void PhysicsWorld::EnableBody(Rigidbody& rb) {
  physics::Initialize();
  EnsureBullet();
  PhysicsObject& o = rb.object_;
  bool fresh = !rb.body_ || !o.inWorld;
  if (!rb.body_) CreateBody(rb);
  // Colliders enabled before the body was made stand alone (or belong to a body above);
  // from then on every collider under it finds it when it connects.
  if (fresh) GatherMembers(rb);
  o.layer = rb.gameObject().layer();
  SetFilterBits(*o.bt, o.layer);
  o.detect = rb.detectCollisions_;
  o.enabled = true;
  RebuildBody(rb);
  if (!o.inWorld) AddObject(o);
  if (fresh) {
    ApplyKind(rb);
  } else {
    ListBody(rb);
  }
  if (!rb.velocityApplied_ && !rb.isKinematic_) {
    rb.velocityApplied_ = true;
    rb.body_->setLinearVelocity(ToBt(rb.velocity_) * rb.body_->getLinearFactor());
    rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_) * rb.body_->getAngularFactor());
  }
  sync_.Add(rb.transform(), &rb, nullptr, rb.syncIndex_, false);
}

void PhysicsWorld::CreateBody(Rigidbody& rb) {
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, EmptyShape(), btVector3(1, 1, 1));
  info.m_friction = kObjectFriction;
  info.m_restitution = kObjectRestitution;
  rb.body_ = std::make_unique<btRigidBody>(info);
  rb.body_->setUserIndex2(-1);  // not in the simulated set
  rb.object_.bt = rb.body_.get();
  rb.object_.rigidbody = &rb;
  rb.body_->setUserPointer(&rb.object_);
  rb.fittedScale_ = rb.transform().lossyScale();
}

// Solid colliders of the body's object and of descendants without a body of their own.
void PhysicsWorld::GatherMembers(Rigidbody& rb) {
  std::vector<GameObject*> stack{&rb.gameObject()};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    for (const auto& component : go->components()) {
      auto* c = dynamic_cast<Collider*>(component.get());
      if (!c || !c->Live()) continue;
      if (c->isTrigger_) {
        if (c->connected_ && !c->body_) {
          c->standalone_.rigidbody = &rb;
          ColliderSlots::ForgetQuiet(c->id_);
        }
        continue;
      }
      if (c->body_ == &rb) continue;
      DisconnectCollider(*c);
      ConnectCollider(*c);
    }
    for (Transform* child : go->transform().children()) {
      GameObject& g = child->gameObject();
      if (g.activeInHierarchy() && !g.GetComponent<Rigidbody>()) stack.push_back(&g);
    }
  }
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
  PhysicsObject& o = rb.object_;
  std::vector<Collider*>& live = scratchColliders_;
  live.clear();
  for (Collider* c : rb.members_) {
    if (c->Live()) live.push_back(c);
  }
  o.shapes.clear();
  for (Collider* c : live) o.shapes.push_back(c->id_);
  o.firstShape = live.empty() ? ColliderId{} : live.front()->id_;
  if (live.empty()) {  // the old shape stays; the filter keeps the body out of every pair
    QueueRefilter(o);
    return;
  }
  Repair(o);
  btCollisionShape* before = o.bt->getCollisionShape();
  Collider& first = *live.front();
  bool plain = live.size() == 1 && &first.gameObject() == &rb.gameObject() && first.center() == Vector3(0, 0, 0);
  if (plain) {
    ReplaceShape(o, first.shape_.get());
    if (o.keep.size() != 1 || o.keep.front() != first.shape_) o.keep = {first.shape_};
    o.compound = false;
    rb.compound_.reset();
  } else {
    btTransform body = BodyFrame(rb).inverse();
    bool same = rb.compound_ && rb.compound_->getNumChildShapes() == static_cast<int>(live.size());
    for (std::size_t i = 0; same && i < live.size(); ++i) {
      int k = static_cast<int>(i);
      same = rb.compound_->getChildShape(k) == live[i]->shape_.get() &&
             SameTransform(rb.compound_->getChildTransform(k), body * ColliderFrame(*live[i]));
    }
    if (!same) {
      auto compound = std::make_shared<btCompoundShape>(true, static_cast<int>(live.size()));
      std::vector<std::shared_ptr<btCollisionShape>> keep;
      for (Collider* c : live) {
        compound->addChildShape(body * ColliderFrame(*c), c->shape_.get());
        keep.push_back(c->shape_);
      }
      ReplaceShape(o, compound.get());
      keep.push_back(compound);
      o.keep = std::move(keep);
      rb.compound_ = std::move(compound);
    }
    o.compound = true;
  }
  if (o.bt->getCollisionShape() == before) return;  // mass and sweep radius still fit it
  ApplyMass(rb);
  ApplySettings(rb);
  UpdateAabb(o);
}

void PhysicsWorld::PlaceBody(Rigidbody& rb) {
  btTransform t = BodyFrame(rb);
  rb.body_->setWorldTransform(t);
  rb.body_->setInterpolationWorldTransform(t);
}

void PhysicsWorld::ApplyKind(Rigidbody& rb) {
  btRigidBody& b = *rb.body_;
  bool kinematic = rb.isKinematic_;
  rb.object_.kind = kinematic ? Kind::Kinematic : Kind::Dynamic;
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  b.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  if (kinematic) {
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.updateInertiaTensor();
  } else {
    ApplyMass(rb);
  }
  ApplySettings(rb);
  ListBody(rb);
  QueueRefilter(rb.object_);
}

// The lists and states that follow from the body's kind and whether it is enabled.
void PhysicsWorld::ListBody(Rigidbody& rb) {
  PhysicsObject& o = rb.object_;
  bool simulated = o.kind == Kind::Dynamic && o.enabled;
  if (bt_ && o.inWorld) bt_->world.SetSimulated(*rb.body_, simulated);
  SetDynamicListed(rb, simulated);
  if (o.inWorld) ApplyActivation(o);
  batch_.UpdateMover(o);
  Repair(o);
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
  if (!rb.body_ || rb.isKinematic_) return;
  btScalar mass = btMax(btScalar(rb.mass_), btScalar(1e-7f));
  btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube for a body without shapes
  if (rb.object_.solid()) rb.body_->getCollisionShape()->calculateLocalInertia(mass, inertia);
  rb.body_->setMassProps(mass, inertia);
  rb.body_->updateInertiaTensor();
  ApplySettings(rb);  // gravity is stored as a force, so it follows the mass
}

void PhysicsWorld::ApplySettings(Rigidbody& rb) {
  if (!rb.body_) return;
  btRigidBody& b = *rb.body_;
  if (rb.useGravity_ && !rb.isKinematic_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(gravity_));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  b.setDamping(DampingFor(rb.drag_), DampingFor(rb.angularDrag_));
  if (rb.detectionMode_ == CollisionDetectionMode::Discrete) {
    b.setCcdMotionThreshold(0);
    b.setCcdSweptSphereRadius(0);
  } else {
    btScalar r = InnerRadius(b);
    b.setCcdMotionThreshold(r * btScalar(0.5));
    b.setCcdSweptSphereRadius(r * btScalar(0.9));
  }
  auto axis = [&](RigidbodyConstraints f) { return HasFlag(rb.constraints_, f) ? btScalar(0) : btScalar(1); };
  using C = RigidbodyConstraints;
  b.setLinearFactor(btVector3(axis(C::FreezePositionX), axis(C::FreezePositionY), axis(C::FreezePositionZ)));
  b.setAngularFactor(btVector3(axis(C::FreezeRotationX), axis(C::FreezeRotationY), axis(C::FreezeRotationZ)));
}

void PhysicsWorld::ApplyDetectCollisions(Rigidbody& rb) {
  rb.object_.detect = rb.detectCollisions_;
  QueueRefilter(rb.object_);
}

void PhysicsWorld::SetDynamicListed(Rigidbody& rb, bool listed) {
  if (listed == (rb.dynamicIndex_ >= 0)) return;
  if (listed) {
    rb.dynamicIndex_ = static_cast<int>(dynamic_.size());
    dynamic_.push_back(&rb);
    return;
  }
  auto i = static_cast<std::size_t>(rb.dynamicIndex_);
  dynamic_[i] = dynamic_.back();
  dynamic_[i]->dynamicIndex_ = rb.dynamicIndex_;
  dynamic_.pop_back();
  rb.dynamicIndex_ = -1;
}

// Disabled bodies may stay in these lists (each pass skips them); destroyed ones may not.
void PhysicsWorld::ForgetBodyLists(Rigidbody& rb) {
  if (rb.movePending_ || rb.moveRotationPending_) {
    std::erase(moves_, &rb);
    rb.movePending_ = rb.moveRotationPending_ = false;
  }
  if (rb.kinematicMoved_) {
    std::erase(movedKinematic_, &rb);
    rb.kinematicMoved_ = false;
  }
  if (rb.kinematicAwake_) {
    std::erase(awakeKinematic_, &rb);
    rb.kinematicAwake_ = false;
  }
}

void PhysicsWorld::QueueRebuild(Rigidbody& rb) {
  if (rb.rebuildQueued_) return;
  rb.rebuildQueued_ = true;
  rebuild_.push_back(&rb);
}

void PhysicsWorld::QueueKinematicMove(Rigidbody& rb) {
  if (std::find(moves_.begin(), moves_.end(), &rb) == moves_.end()) moves_.push_back(&rb);
}

void PhysicsWorld::DisableBody(Rigidbody& rb) {
  if (!rb.body_ || !rb.object_.enabled) return;
  ReleaseJointsOf(rb);
  SetDynamicListed(rb, false);
  if (bt_ && rb.object_.inWorld) bt_->world.SetSimulated(*rb.body_, false);
  DisableObject(rb.object_);
  sync_.Remove(rb.syncIndex_);
}

void PhysicsWorld::DestroyBody(Rigidbody& rb) {
  DisableBody(rb);
  ForgetBodyLists(rb);
  if (rb.rebuildQueued_) {
    std::erase(rebuild_, &rb);
    rb.rebuildQueued_ = false;
  }
  // Its colliders stand alone (or join a body further up) from now on.
  std::vector<Collider*> members;
  members.swap(rb.members_);
  for (Collider* c : members) {
    DisconnectCollider(*c);
    if (c->Live()) ConnectCollider(*c, &rb);
  }
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->standalone_.rigidbody == &rb) {
      c->standalone_.rigidbody = nullptr;
      ColliderSlots::ForgetQuiet(c->id_);
    }
  }
  RemoveObject(rb.object_);
  rb.body_.reset();
  rb.compound_.reset();
  rb.object_ = PhysicsObject{};
}

void PhysicsWorld::OnBodyMoved(Rigidbody& rb) { Get().BodyMoved(rb); }

void PhysicsWorld::BodyMoved(Rigidbody& rb) {
  if (!rb.Live()) return;
  PlaceBody(rb);
  RefitOwnMembers(rb);
  btRigidBody& b = *rb.body_;
  if (rb.isKinematic_) {
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    rb.preStepVelocity_ = Vector3(0, 0, 0);
    if (!rb.kinematicMoved_) {
      rb.kinematicMoved_ = true;
      movedKinematic_.push_back(&rb);
    }
  } else {
    b.activate(true);
  }
  UpdateAabb(rb.object_);
}

// Each collider of the body's own object is checked: one that was disabled while the
// object was scaled missed the refit.
void PhysicsWorld::RefitOwnMembers(Rigidbody& rb) {
  Vector3 scale = rb.transform().lossyScale();
  bool resized = false, rebuild = false;
  if (scale != rb.fittedScale_) {
    rb.fittedScale_ = scale;
    resized = true;
    rebuild = rb.object_.compound;  // centres scale with the object
  }
  for (Collider* c : rb.members_) {
    if (&c->gameObject() != &rb.gameObject() || c->fittedScale_ == scale) continue;
    c->fittedScale_ = scale;
    resized = true;
    if (c->FitShape(scale)) rebuild = true;
  }
  if (rebuild) {
    QueueRebuild(rb);
  } else if (resized) {
    ApplyMass(rb);
  }
}

}  // namespace vz::physics::detail
