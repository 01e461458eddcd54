/*
 * Holds the single world instance and moves object records in and out of Bullet. The Bullet side
 * is built on demand by EnsureBullet and dropped when the last record is removed, so bt_ can be
 * null while the instance and its gravity live on. Enabling and disabling leave a record in the
 * world: they change its activation state and queue broadphase work for the batch. Layer changes
 * go the same way, through the proxy's filter bits and a queued refilter.
 */
#include "platform/physics/internal/physics_world.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/layer_matrix.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/rigidbody.h"

namespace vz::physics::detail {

// Handed out by reference so that Get can fill the pointer and Destroy can null it; after Destroy,
// the next Get builds a new world.
PhysicsWorld*& PhysicsWorld::instance() {
  static PhysicsWorld* world = nullptr;
  return world;
}

PhysicsWorld& PhysicsWorld::Get() {
  PhysicsWorld*& w = instance();
  if (!w) w = new PhysicsWorld();
  return *w;
}

void PhysicsWorld::Destroy() {
  PhysicsWorld*& w = instance();
  delete w;
  w = nullptr;
}

PhysicsWorld::PhysicsWorld() = default;

// Components that outlive the world (Shutdown before the scene is gone) are left holding
// Bullet objects that are in no world; their later teardown then touches nothing freed.
PhysicsWorld::~PhysicsWorld() {
  // Walks a copy, so the loop stays valid if RemoveConstraints takes the joint out of joints_.
  for (ConfigurableJoint* j : std::vector<ConfigurableJoint*>(joints_)) RemoveConstraints(*j);
  for (ConfigurableJoint* j : pendingJoints_) j->createQueued_ = false;
  // The queue flags live in the components and outlast these lists. One left set would make
  // QueueRebuild return early in a later world, and the body would never be listed there.
  for (Rigidbody* rb : rebuild_) rb->rebuildQueued_ = false;
  for (Rigidbody* rb : moves_) rb->movePending_ = rb->moveRotationPending_ = false;
  for (Rigidbody* rb : movedKinematic_) rb->kinematicMoved_ = false;
  for (Rigidbody* rb : awakeKinematic_) rb->kinematicAwake_ = false;
  for (Rigidbody* rb : dynamic_) {
    rb->dynamicIndex_ = -1;
    rb->body_->setUserIndex2(-1);  // out of the simulated set that goes with the world
  }
  batch_.Clear();
  if (bt_) {
    // With inWorld false, a later RemoveObject returns at once instead of reaching into the freed
    // world; the proxies go with the broadphase, so the handles are nulled too.
    auto& objects = bt_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      if (auto* o = static_cast<PhysicsObject*>(objects[i]->getUserPointer())) o->inWorld = false;
      objects[i]->setBroadphaseHandle(nullptr);
    }
  }
  sync_.Clear();
  contacts_.Clear();
}

DynamicsWorld* PhysicsWorld::bullet() { return bt_ ? &bt_->world : nullptr; }

Bullet& PhysicsWorld::EnsureBullet() {
  if (!bt_) {
    bt_ = std::make_unique<Bullet>(gravity_);
    layerRevision_ = LayerMatrix::revision();  // objects added from now on are paired by it
  }
  return *bt_;
}

void PhysicsWorld::set_gravity(const Vector3& g) {
  gravity_ = g;
  if (bt_) bt_->world.setGravity(ToBt(g));
  for (Rigidbody* rb : dynamic_) ApplySettings(*rb);
}

// --- objects ------------------------------------------------------------------------------

void PhysicsWorld::AddObject(PhysicsObject& o) {
  if (o.inWorld) return;
  EnsureBullet();
  o.bt->setUserPointer(&o);
  batch_.Add(o);
  ++objectCount_;
  ApplyActivation(o);
}

void PhysicsWorld::RemoveObject(PhysicsObject& o) {
  if (!o.inWorld) return;
  batch_.Forget(o);
  bt_->world.RemoveObject(*o.bt);
  o.inWorld = false;
  // Counts down to the last record: with two in the world, the first removal leaves 1 and keeps
  // Bullet, the second reaches 0 and frees it. Callers must expect bt_ to be null afterwards.
  if (--objectCount_ == 0) {
    contacts_.Clear();
    batch_.Clear();
    bt_.reset();
  }
}

// States are forced because Bullet's plain setActivationState is ignored once an object is in
// DISABLE_SIMULATION or DISABLE_DEACTIVATION, so a disabled object could not come back.
void PhysicsWorld::ApplyActivation(PhysicsObject& o) {
  if (!o.enabled) {
    o.bt->forceActivationState(DISABLE_SIMULATION);
    return;
  }
  switch (o.kind) {
    case Kind::Dynamic:
      o.bt->forceActivationState(ACTIVE_TAG);
      o.bt->setDeactivationTime(0);
      break;
    case Kind::Kinematic:  // awake only in the steps it moves (SettleKinematics)
    case Kind::Static: o.bt->forceActivationState(ISLAND_SLEEPING); break;
    case Kind::Trigger:  // must see sleeping and kinematic bodies come in
      o.bt->forceActivationState(DISABLE_DEACTIVATION);
      break;
  }
}

void PhysicsWorld::UpdateAabb(PhysicsObject& o) {
  if (o.enabled) batch_.Queue(o, true);
}

void PhysicsWorld::Repair(PhysicsObject& o) {
  if (o.enabled) batch_.Queue(o, false);
}

void PhysicsWorld::QueueRefilter(PhysicsObject& o) {
  // A change can forbid old pairs and allow new ones: the prune deals with the former, Repair with
  // the latter. A disabled object gets only the prune.
  if (!o.inWorld) return;
  batch_.QueuePrune();
  Repair(o);
}

void PhysicsWorld::EnableObject(PhysicsObject& o) {
  // Set before the calls below, which read it: otherwise ApplyActivation would disable the object
  // again and UpdateAabb would queue nothing.
  o.enabled = true;
  ApplyActivation(o);
  batch_.UpdateMover(o);
  UpdateAabb(o);
}

// It keeps its broadphase box; the batch drops its pairs.
void PhysicsWorld::DisableObject(PhysicsObject& o) {
  if (!o.enabled) return;
  o.enabled = false;
  if (!o.inWorld) return;
  ApplyActivation(o);
  batch_.UpdateMover(o);
  batch_.QueuePrune();
}

void PhysicsWorld::ReplaceShape(PhysicsObject& o, btCollisionShape* shape) {
  // A shape resized in place keeps its pointer and stops here, so its caller must queue the box
  // itself. Callers update o.keep only after this call, which keeps the outgoing shape alive while
  // its pairs are cleaned.
  if (o.bt->getCollisionShape() == shape) return;
  if (o.inWorld && o.bt->getBroadphaseHandle()) {
    // Cached pair algorithms belong to the old shape.
    bt_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(o.bt->getBroadphaseHandle(), &bt_->dispatcher);
  }
  o.bt->setCollisionShape(shape);
  UpdateAabb(o);
}

// --- layers -------------------------------------------------------------------------------

void PhysicsWorld::OnLayerChanged(GameObject& go) {
  PhysicsWorld* w = Existing();
  if (!w) return;
  for (const auto& component : go.components()) {
    PhysicsObject* o = nullptr;
    if (auto* rb = dynamic_cast<Rigidbody*>(component.get())) {
      o = &rb->object_;
    } else if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->connected_ && !c->body_) {
      o = &c->standalone_;
    }
    if (!o) continue;
    // Recorded even when no Bullet object exists yet; the filter bits are then left for later.
    o->layer = go.layer();
    if (o->bt) SetFilterBits(*o->bt, o->layer);
    w->QueueRefilter(*o);
  }
}

Vector3 PhysicsWorld::PreStepVelocity(const Collider& c) const {
  Rigidbody* rb = c.attachedRigidbody();
  return rb ? rb->preStepVelocity_ : Vector3(0, 0, 0);
}

}  // namespace vz::physics::detail
