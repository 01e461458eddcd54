// The per-step sequence of the physics world (see physics_world.h).
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <chrono>

#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/layer_matrix.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace vz::physics::detail {
namespace {
// One running total for the process, held in a function-local static: it outlives any single
// world, and Step only ever adds to it.
double& BulletSeconds() {
  static double seconds = 0;
  return seconds;
}
}  // namespace

double PhysicsWorld::bulletStepSeconds() { return BulletSeconds(); }

// The order carries meaning. Kinematic moves write their transforms and mark them seen before the
// scan, so the scan does not report them back as script moves. Velocities are captured before
// Bullet changes them, and WriteBack relies on the awake flags taken there.
void PhysicsWorld::Step(float dt) {
  if (!bt_) return;
  ApplyKinematicMoves(dt);
  sync_.Scan();
  RebuildQueued();
  CreateQueuedJoints();
  SettleKinematics();
  ApplyBroadphase();
  CaptureVelocities();
  for (ConfigurableJoint* j : joints_) ApplyJointSettings(*j);
  const auto bulletStart = std::chrono::steady_clock::now();
  bt_->world.StepOnce(dt);
  BulletSeconds() += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
  WriteBack();
  contacts_.Collect(bt_->world);
  // Raised around the callbacks so that a query made from inside one passes through PrepareQuery
  // without emptying the rebuild queue; those rebuilds wait for the next step or a query outside
  // delivery.
  delivering_ = true;
  contacts_.Deliver();
  delivering_ = false;
}

// Brings transform moves made since the last step into Bullet before a query. Queued kinematic
// moves are left alone, so a query still finds such a body where it stood before MovePosition.
void PhysicsWorld::PrepareQuery() {
  if (!bt_) return;
  sync_.Scan();
  // Rebuilding a shape frees contact data that a delivery in progress still reads.
  if (!delivering_) RebuildQueued();
  batch_.ApplyBounds(*bt_);
}

void PhysicsWorld::RebuildQueued() {
  if (rebuild_.empty()) return;
  std::vector<Rigidbody*> queue;
  // Taken out by swap so that a body queued while the loop runs lands in the emptied member and
  // waits for the next call, instead of growing the vector being walked. The flag is cleared
  // before the rebuild for the same reason.
  queue.swap(rebuild_);
  for (Rigidbody* rb : queue) {
    rb->rebuildQueued_ = false;
    if (rb->Live()) RebuildBody(*rb);
  }
}

void PhysicsWorld::CreateQueuedJoints() {
  if (pendingJoints_.empty()) return;
  std::vector<ConfigurableJoint*> waiting;
  waiting.swap(pendingJoints_);
  for (ConfigurableJoint* j : waiting) {
    if (CreateJoint(*j)) {
      j->createQueued_ = false;
    } else {
      // A joint that cannot be made yet keeps createQueued_ set and is tried again in the next
      // step.
      pendingJoints_.push_back(j);
    }
  }
}

void PhysicsWorld::ApplyKinematicMoves(float dt) {
  for (Rigidbody* rb : moves_) {
    bool move = rb->movePending_, turn = rb->moveRotationPending_;
    // The request is used up even if the body is skipped below: a move queued before the body was
    // disabled or made dynamic is dropped, not replayed later.
    rb->movePending_ = rb->moveRotationPending_ = false;
    if (!rb->Live() || !rb->isKinematic_) continue;
    if (sync_.Unseen(rb->syncIndex_)) PlaceBody(*rb);  // enabled since the last step
    btRigidBody& b = *rb->body_;
    btTransform from = b.getWorldTransform();
    // The half that was not requested keeps Bullet's present value, so MovePosition alone leaves
    // the rotation as it is.
    Vector3 p = move ? rb->moveTarget_ : ToVz(from.getOrigin());
    Quaternion q = turn ? rb->moveRotationTarget_ : ToVz(from.getRotation());
    btTransform to = ToBt(p, q);
    btVector3 v, w;
    // The body is put at its target at once and given the velocity that would have carried it
    // there: 0.1 units in a step of 0.02 s gives 5 units per second.
    btTransformUtil::calculateVelocity(from, to, dt, v, w);
    b.setWorldTransform(to);
    b.setInterpolationWorldTransform(to);
    b.setLinearVelocity(v);
    b.setAngularVelocity(w);
    rb->transform().SetPositionAndRotation(p, q);
    sync_.MarkSeen(rb->syncIndex_);
    rb->preStepVelocity_ = ToVz(v);
    if (!rb->kinematicMoved_) {
      rb->kinematicMoved_ = true;
      movedKinematic_.push_back(rb);
    }
    UpdateAabb(rb->object_);
  }
  moves_.clear();
}

// Puts to sleep the kinematic bodies that moved in the last step but not in this one. A body moved
// in step 1 alone is awake for step 1; step 2 finds kinematicMoved_ false, zeroes its velocities
// and puts it to sleep.
void PhysicsWorld::SettleKinematics() {
  for (Rigidbody* rb : awakeKinematic_) {
    rb->kinematicAwake_ = false;
    if (rb->kinematicMoved_ || !rb->Live() || !rb->isKinematic_) continue;
    btRigidBody& b = *rb->body_;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(ISLAND_SLEEPING);
    rb->preStepVelocity_ = Vector3(0, 0, 0);
  }
  // Awake for this step so the solver pushes with it and wakes what it touches.
  for (Rigidbody* rb : movedKinematic_) {
    rb->kinematicMoved_ = false;
    rb->kinematicAwake_ = true;
    if (rb->Live() && rb->isKinematic_) rb->body_->forceActivationState(ACTIVE_TAG);
  }
  // This step's movers become the list the next step checks; swapping keeps both buffers for
  // reuse.
  awakeKinematic_.swap(movedKinematic_);
  movedKinematic_.clear();
}

void PhysicsWorld::ApplyBroadphase() {
  // Filter bits are worked out again for all objects only when the layer matrix has changed since
  // the last look.
  if (LayerMatrix::revision() != layerRevision_) {
    layerRevision_ = LayerMatrix::revision();
    auto& objects = bt_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      if (auto* o = static_cast<PhysicsObject*>(objects[i]->getUserPointer())) SetFilterBits(*objects[i], o->layer);
    }
    batch_.QueueEverything();
  }
  batch_.Apply(*bt_);
}

void PhysicsWorld::CaptureVelocities() {
  for (Rigidbody* rb : dynamic_) {
    const btRigidBody& b = *rb->body_;
    // WriteBack needs this too: a body that falls asleep during the step still has a last pose to
    // write.
    rb->awakeBeforeStep_ = b.isActive();
    rb->preStepVelocity_ = rb->awakeBeforeStep_ ? ToVz(b.getLinearVelocity()) : Vector3(0, 0, 0);
  }
}

namespace {
int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// The frame of the parent last written under: bodies of one pool share it, so its inverse
// is worked out once while the parent stays where it is.
struct ParentFrame {
  const Transform* parent = nullptr;
  unsigned long long version = 0;
  Matrix4x4 inverse{1.0f};
  Quaternion inverseRotation{1, 0, 0, 0};
};

void WritePose(Transform& t, const btRigidBody& body, ParentFrame& frame) {
  const btTransform& pose = body.getWorldTransform();
  const Vector3 p = ToVz(pose.getOrigin());
  const Quaternion q = ToVz(pose.getRotation());
  const Transform* parent = t.parent();
  if (!parent) {
    t.SetLocalPositionAndRotation(p, q);
    return;
  }
  // Parents are written first, so a parent moved earlier in the same pass shows a new version here
  // and its stale inverse is replaced.
  if (frame.parent != parent || frame.version != parent->version()) {
    frame = {parent, parent->version(), glm::inverse(parent->localToWorldMatrix()), quat::Inverse(parent->rotation())};
  }
  // The full inverse also divides out the parent's scale: under an unrotated parent at x = 10 with
  // scale 2, a body at x = 14 gets local x = 2.
  t.SetLocalPositionAndRotation(Vector3(frame.inverse * Vector4(p, 1.0f)), frame.inverseRotation * q);
}
}  // namespace

// Parents first, since writing a parent moves its children's world poses: the bodies go
// out shallowest first (counted into place, no sort), in the order they are listed within
// one depth. Bodies all at one depth (a pool of bricks) go out as they are.
void PhysicsWorld::WriteBack() {
  writeBack_.clear();
  int shallowest = 0, deepest = 0;
  for (Rigidbody* rb : dynamic_) {
    if (!rb->awakeBeforeStep_ && !rb->body_->isActive()) continue;
    Transform& t = rb->transform();
    const int depth = Depth(t);
    // The first body sets the minimum; starting from 0 would make a pool lying wholly at depth 2
    // look uneven.
    shallowest = writeBack_.empty() ? depth : std::min(shallowest, depth);
    deepest = std::max(deepest, depth);
    writeBack_.push_back({depth, rb, &t});
  }
  ParentFrame frame;
  if (shallowest == deepest) {
    for (const Written& w : writeBack_) WritePose(*w.transform, *w.body->body_, frame);
  } else {  // counted into place by depth
    // Depths 2, 0, 2 give counts {0, 1, 0, 2} and, summed, starts {0, 1, 1, 3}: the depth 0 body
    // goes to place 0, the other two to 1 and 2 in listed order.
    depthStarts_.assign(static_cast<std::size_t>(deepest - shallowest + 2), 0);
    for (const Written& w : writeBack_) ++depthStarts_[static_cast<std::size_t>(w.depth - shallowest + 1)];
    for (std::size_t d = 1; d < depthStarts_.size(); ++d) depthStarts_[d] += depthStarts_[d - 1];
    byDepth_.resize(writeBack_.size());
    for (const Written& w : writeBack_) byDepth_[depthStarts_[static_cast<std::size_t>(w.depth - shallowest)]++] = &w;
    for (const Written* w : byDepth_) WritePose(*w->transform, *w->body->body_, frame);
  }
  // Marked only after every pose is out, since a later write to a parent could change a version
  // already taken.
  for (const Written& w : writeBack_) {
    sync_.MarkSeen(w.body->syncIndex_);
    if (w.body->followingMembers_ == 0) continue;  // most bodies: no collider to look at
    for (Collider* c : w.body->members_) sync_.MarkSeen(c->syncIndex_);
  }
}

}  // namespace vz::physics::detail
