// ConfigurableJoint side of the physics world: Bullet's six-axis constraint for locks and
// limits, plus the slerp drive.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/slerp_drive.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vz::physics::detail {
namespace {

constexpr int kJointIterations = 30;
constexpr btScalar kAnchorErp = 0.8f;

// x along the axis, y along the secondary axis made orthogonal to it, z = x cross y.
btMatrix3x3 JointBasis(const Vector3& axis, const Vector3& secondary) {
  btVector3 x = ToBt(vec3::Normalize(axis));
  // A unit axis has a squared length of 1, so a value under 0.5 means the axis was zero and could
  // not be normalized.
  if (x.length2() < 0.5f) x = btVector3(1, 0, 0);
  btVector3 y = ToBt(secondary);
  // Removes the part of the secondary axis that lies along x: with x = (1, 0, 0), a secondary of
  // (1, 1, 0) becomes (0, 1, 0). If the two are parallel nothing is left, and any perpendicular is
  // taken instead.
  y -= x * x.dot(y);
  if (y.length2() < 1e-8f) {
    btVector3 unused;
    btPlaneSpace1(x, y, unused);
  }
  y.normalize();
  btVector3 z = x.cross(y);
  // The constructor takes its values row by row, so the three axes end up as columns and the
  // matrix turns joint space into body space.
  return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

struct Range {
  btScalar lo, hi;
};

// Bullet's six-axis constraint leaves an axis free when its lower limit exceeds its upper.
Range LinearRange(ConfigurableJointMotion m, float limit) {
  if (m == ConfigurableJointMotion::Locked) return {0, 0};
  if (m == ConfigurableJointMotion::Limited) return {-limit, limit};
  return {1, -1};
}

Range AngularRange(ConfigurableJointMotion m, float lowDegrees, float highDegrees) {
  if (m == ConfigurableJointMotion::Locked) return {0, 0};
  if (m == ConfigurableJointMotion::Limited) return {lowDegrees * mathf::kDeg2Rad, highDegrees * mathf::kDeg2Rad};
  return {1, -1};
}

}  // namespace

// Only records the request; the constraint is made in the next step, once both bodies are live. A
// non-null limits_ marks a joint that is already made.
void PhysicsWorld::QueueJoint(ConfigurableJoint& j) {
  physics::Initialize();
  if (j.createQueued_ || j.limits_) return;
  j.createQueued_ = true;
  pendingJoints_.push_back(&j);
}

// True when done with the request: made, or impossible.
bool PhysicsWorld::CreateJoint(ConfigurableJoint& j) {
  if (!j.isActiveAndEnabled()) return true;
  Rigidbody* a = j.GetComponent<Rigidbody>();
  if (!a) {
    LogError("ConfigurableJoint on '" + j.gameObject().name() +
             "': its object has no Rigidbody; the joint does nothing");
    return true;
  }
  Rigidbody* b = j.connectedBody_.get();
  // A joint connected to its own body is treated as one without a connected body, which ties it to
  // the world.
  if (b == a) b = nullptr;
  if (!bt_ || !a->Live() || (b && !b->Live())) return false;  // wait for both bodies

  btRigidBody& bodyA = *a->body_;
  btRigidBody& bodyB = b ? *b->body_ : btTypedConstraint::getFixedBody();
  btTransform poseA = bodyA.getWorldTransform();
  // With the fixed body at identity, frameB is in world coordinates.
  btTransform poseB = b ? bodyB.getWorldTransform() : btTransform::getIdentity();
  btMatrix3x3 basis = JointBasis(j.axis_, j.secondaryAxis_);
  // The anchor is in the object's scaled space but Bullet's body frame has no scale: an anchor of
  // (0, 1, 0) at scale 2 becomes (0, 2, 0).
  btTransform frameA(basis, ToBt(j.anchor_ * a->transform().lossyScale()));
  Vector3 scaleB = b ? b->transform().lossyScale() : Vector3(1, 1, 1);
  // This is A's joint frame as seen from B, so the two frames coincide now and the joint's angles
  // are measured from the pose at creation. A given connected anchor replaces the origin only, not
  // the rotation.
  btTransform frameB = poseB.inverse() * poseA * frameA;
  if (j.autoConnectedAnchor_) {
    j.connectedAnchor_ = ToVz(frameB.getOrigin()) / scaleB;
  } else {
    frameB.setOrigin(ToBt(j.connectedAnchor_ * scaleB));
  }
  j.limits_ = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB, RO_XYZ);
  btQuaternion jointFrame;
  basis.getRotation(jointFrame);
  btQuaternion startRelative = poseB.getRotation().inverse() * poseA.getRotation();
  j.drive_ = std::make_unique<SlerpDrive>(bodyA, bodyB, startRelative, jointFrame);
  // A chain of bones converges better with more solver passes than contacts need, and its
  // locked anchors with a firmer error correction than Bullet's default 0.2 (a chain of 15
  // bones hanging from one end then sags by millimetres, not centimetres).
  j.limits_->setOverrideNumSolverIterations(kJointIterations);
  j.drive_->setOverrideNumSolverIterations(kJointIterations);
  // Axes 0 to 2 are the linear ones; the angular axes keep Bullet's default.
  for (int axis = 0; axis < 3; ++axis) j.limits_->setParam(BT_CONSTRAINT_STOP_ERP, kAnchorErp, axis);
  j.body_ = a;
  j.connected_ = b;
  ApplyJointSettings(j);
  bt_->world.addConstraint(j.limits_.get(), !j.enableCollision);
  // The flag is false because the limits constraint already decides whether the two bodies
  // collide.
  bt_->world.addConstraint(j.drive_.get(), false);
  joints_.push_back(&j);
  bodyA.activate(true);
  if (b) bodyB.activate(true);
  return true;
}

// Step calls this for every made joint before simulating, so a changed motion, limit or drive
// setting takes effect on the next step without a rebuild.
void PhysicsWorld::ApplyJointSettings(ConfigurableJoint& j) {
  btGeneric6DofSpring2Constraint& c = *j.limits_;
  ConfigurableJointMotion linear[3] = {j.xMotion, j.yMotion, j.zMotion};
  for (int i = 0; i < 3; ++i) {
    Range r = LinearRange(linear[i], j.linearLimit.limit);
    c.setLimit(i, r.lo, r.hi);
  }
  // Only x has separate low and high limits. The other two are symmetric: a y limit of 30 allows
  // -30 to 30 degrees, passed on in radians.
  Range x = AngularRange(j.angularXMotion, j.lowAngularXLimit.limit, j.highAngularXLimit.limit);
  Range y = AngularRange(j.angularYMotion, -j.angularYLimit.limit, j.angularYLimit.limit);
  Range z = AngularRange(j.angularZMotion, -j.angularZLimit.limit, j.angularZLimit.limit);
  c.setLimit(3, x.lo, x.hi);
  c.setLimit(4, y.lo, y.hi);
  c.setLimit(5, z.lo, z.hi);
  j.drive_->SetDrive(j.slerpDrive.positionSpring, j.slerpDrive.positionDamper, j.slerpDrive.maximumForce);
  j.drive_->SetTarget(ToBt(j.targetRotation_));
}

// The limits and the drive are made and dropped together, so one test covers both. They leave the
// world before being freed, since it holds plain pointers to them.
void PhysicsWorld::RemoveConstraints(ConfigurableJoint& j) {
  if (j.limits_) {
    if (bt_) {
      bt_->world.removeConstraint(j.limits_.get());
      bt_->world.removeConstraint(j.drive_.get());
    }
    j.limits_.reset();
    j.drive_.reset();
    std::erase(joints_, &j);
  }
  j.body_ = j.connected_ = nullptr;
}

// An active joint goes back in the queue and is made again when its bodies are live, taking the
// pose of that moment as its new reference.
void PhysicsWorld::ReleaseJoint(ConfigurableJoint& j) {
  RemoveConstraints(j);
  if (j.isActiveAndEnabled()) QueueJoint(j);
}

// Unlike ReleaseJoint this does not queue the joint again, and it also takes it out of the pending
// list, so no pointer to it stays behind.
void PhysicsWorld::ForgetJoint(ConfigurableJoint& j) {
  RemoveConstraints(j);
  if (j.createQueued_) {
    std::erase(pendingJoints_, &j);
    j.createQueued_ = false;
  }
}

void PhysicsWorld::ReleaseJointsOf(Rigidbody& rb) {
  // Collected first because ReleaseJoint erases from joints_, which would break a loop running
  // over it.
  std::vector<ConfigurableJoint*> affected;
  for (ConfigurableJoint* j : joints_) {
    if (j->body_ == &rb || j->connected_ == &rb) affected.push_back(j);
  }
  for (ConfigurableJoint* j : affected) ReleaseJoint(*j);
}

void PhysicsWorld::WakeJoint(ConfigurableJoint& j) {
  if (!j.limits_) return;
  j.body_->body_->activate(true);
  if (j.connected_) j.connected_->body_->activate(true);
}

}  // namespace vz::physics::detail
