/*
 * Stores a joint's settings and tells the physics world when a change needs work there. Enabling
 * queues the joint, while disabling or destroying it makes the world forget it. Setters of the
 * joint frame store the value first and then go through Remake, whereas a new target rotation only
 * wakes the joint.
 */
#include "platform/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/slerp_drive.h"
#include "platform/physics/rigidbody.h"

namespace vz {

using physics::detail::PhysicsWorld;

// Constructor and destructor are defined here because the unique_ptr members need the complete
// constraint and SlerpDrive types to delete what they hold.
ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->ForgetJoint(*this);
}

void ConfigurableJoint::OnEnable() { PhysicsWorld::Get().QueueJoint(*this); }
void ConfigurableJoint::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->ForgetJoint(*this);
}
void ConfigurableJoint::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->ForgetJoint(*this);
}

namespace {
// A new frame takes effect by making the joint again (its starting pose is then the pose
// of that moment).
void Remake(ConfigurableJoint& j) {
  PhysicsWorld* w = PhysicsWorld::Existing();
  // With no world or a disabled joint there is nothing to release: the stored value is used when
  // the joint is next made, after OnEnable has queued it.
  if (w && j.isActiveAndEnabled()) w->ReleaseJoint(j);
}
}  // namespace

void ConfigurableJoint::set_connectedBody(Rigidbody* body) {
  if (body == connectedBody_.get()) return;
  connectedBody_ = body;
  Remake(*this);
}

void ConfigurableJoint::set_anchor(const Vector3& a) {
  anchor_ = a;
  Remake(*this);
}

void ConfigurableJoint::set_connectedAnchor(const Vector3& a) {
  connectedAnchor_ = a;
  Remake(*this);
}

void ConfigurableJoint::set_autoConfigureConnectedAnchor(bool on) {
  autoConnectedAnchor_ = on;
  Remake(*this);
}

void ConfigurableJoint::set_axis(const Vector3& a) {
  axis_ = a;
  Remake(*this);
}

void ConfigurableJoint::set_secondaryAxis(const Vector3& a) {
  secondaryAxis_ = a;
  Remake(*this);
}

void ConfigurableJoint::set_targetRotation(const Quaternion& q) {
  // An unchanged target returns early, so setting the same rotation every frame does not keep
  // waking the joint.
  if (q == targetRotation_) return;
  targetRotation_ = q;
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->WakeJoint(*this);
}

}  // namespace vz
