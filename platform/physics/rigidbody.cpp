/*
 * Passes a component's settings and commands on to its Bullet body. Setters store their value
 * first and forward it if a body exists, so the component's own fields hold the settings at all
 * times. Velocities, forces and kinematic targets go through a check that can refuse them, then
 * reach Bullet if the body is live. Kinematic moves are only recorded and queued here;
 * PhysicsWorld::Step carries them out.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <limits>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/explosion.h"
#include "platform/physics/internal/motion_guard.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/time/time.h"

namespace vz {

using physics::detail::PhysicsWorld;
using physics::detail::ToBt;
using physics::detail::ToVz;

namespace {

constexpr float kAnyLength = std::numeric_limits<float>::infinity();

// The velocity change one unit of `mode` gives a body of `mass` over one fixed step.
float VelocityPerUnit(ForceMode mode, float mass) {
  // With a step of 0.02 s and mass 2, one unit gives 0.01 for Force, 0.02 for Acceleration, 0.5
  // for Impulse and 1 for VelocityChange.
  switch (mode) {
    case ForceMode::Force: return Time::fixedDeltaTime() / mass;
    case ForceMode::Acceleration: return Time::fixedDeltaTime();
    case ForceMode::Impulse: return 1.0f / mass;
    case ForceMode::VelocityChange: return 1.0f;
  }
  return 1.0f;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (body_) PhysicsWorld::Get().DestroyBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().EnableBody(*this); }
void Rigidbody::OnDisable() {
  // There may be no world left, for instance after Shutdown, and then there is nothing to disable.
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->DisableBody(*this);
}
void Rigidbody::OnDestroy() {
  if (body_) PhysicsWorld::Get().DestroyBody(*this);
}

void Rigidbody::set_mass(float mass) {
  // The floor keeps the divisions by mass in VelocityPerUnit finite; a mass of 0 becomes 1e-7.
  mass_ = std::max(mass, 1e-7f);
  if (body_) PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody::set_drag(float drag) {
  drag_ = std::max(drag, 0.0f);
  if (body_) PhysicsWorld::Get().ApplySettings(*this);
}

void Rigidbody::set_angularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_) PhysicsWorld::Get().ApplySettings(*this);
}

void Rigidbody::set_useGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  if (body_) {
    PhysicsWorld::Get().ApplySettings(*this);
    // A sleeping body would otherwise hang where it is when gravity comes back. Turning gravity
    // off wakes nothing.
    if (on) WakeUp();
  }
}

void Rigidbody::set_isKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  if (body_) PhysicsWorld::Get().ApplyKind(*this);
}

void Rigidbody::set_detectCollisions(bool on) {
  if (on == detectCollisions_) return;
  detectCollisions_ = on;
  if (body_) PhysicsWorld::Get().ApplyDetectCollisions(*this);
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode mode) {
  detectionMode_ = mode;
  if (body_) PhysicsWorld::Get().ApplySettings(*this);
}

void Rigidbody::set_constraints(RigidbodyConstraints c) {
  constraints_ = c;
  if (body_) PhysicsWorld::Get().ApplySettings(*this);
}

Vector3 Rigidbody::velocity() const { return Live() ? ToVz(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::set_velocity(const Vector3& velocity) {
  const std::optional<Vector3> admitted =
      physics::detail::Admit(velocity, physics::detail::kMaxSpeed, gameObject(), "velocity");
  if (!admitted) return;
  const Vector3& v = *admitted;
  // Kept even when the call stops at the next line, so a body that is not live reads back what was
  // set.
  velocity_ = v;
  if (!Live() || isKinematic_) return;
  // Bullet's setter does not apply the linear factor, so it is multiplied in here: a factor of 0
  // on x turns (3, 4, 0) into (0, 4, 0).
  body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return Live() ? ToVz(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::set_angularVelocity(const Vector3& angular) {
  const std::optional<Vector3> admitted = physics::detail::Admit(angular, kAnyLength, gameObject(), "spin");
  if (!admitted) return;
  const Vector3& w = *admitted;
  angularVelocity_ = w;
  if (!Live() || isKinematic_) return;
  body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
  body_->activate(true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
// Writes the transform alone; the world's next scan, in a step or before a query, notices the new
// version and is what tells the body.
void Rigidbody::set_position(const Vector3& p) { transform().set_position(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::set_rotation(const Quaternion& q) { transform().set_rotation(q); }

void Rigidbody::MovePosition(const Vector3& position) {
  const std::optional<Vector3> admitted = physics::detail::Admit(position, kAnyLength, gameObject(), "position");
  if (!admitted) return;
  const Vector3& p = *admitted;
  if (!Live() || !isKinematic_) {
    transform().set_position(p);
    return;
  }
  // A second call before the step overwrites the target, so the last one wins. Position and
  // rotation have separate flags, so both can be pending for the same step.
  moveTarget_ = p;
  movePending_ = true;
  PhysicsWorld::Get().QueueKinematicMove(*this);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  const std::optional<Quaternion> admitted = physics::detail::AdmitRotation(rotation, gameObject());
  if (!admitted) return;
  const Quaternion& q = *admitted;
  if (!Live() || !isKinematic_) {
    transform().set_rotation(q);
    return;
  }
  // Normalised here because the step uses the target as a pure rotation, both for the pose and for
  // the spin derived from it.
  moveRotationTarget_ = glm::normalize(q);
  moveRotationPending_ = true;
  PhysicsWorld::Get().QueueKinematicMove(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_) return;
  const float perUnit = VelocityPerUnit(mode, mass_);
  const std::optional<Vector3> admitted =
      physics::detail::Admit(force, physics::detail::kMaxSpeed / perUnit, gameObject(), "force");
  if (!admitted) return;
  if (!Live()) {  // kept as the velocity it would give over one step
    // With mass 2 and a step of 0.02 s, a force of 100 adds 1 to the kept velocity.
    velocity_ += *admitted * perUnit;
    return;
  }
  btRigidBody& b = *body_;
  btVector3 f = ToBt(*admitted);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Bullet divides the force by the mass, so multiplying by it first cancels out.
    case ForceMode::Acceleration: b.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // The factor is applied by hand because setting a velocity skips it, whereas Bullet's force
    // and impulse calls apply it themselves.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  // Unlike AddForce, a torque on a body that is not live is dropped; nothing is kept for later.
  if (isKinematic_ || !Live()) return;
  const std::optional<Vector3> admitted = physics::detail::Admit(torque, kAnyLength, gameObject(), "torque");
  if (!admitted) return;
  btRigidBody& b = *body_;
  btVector3 t = ToBt(*admitted);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Acceleration:
      // Changes the spin directly, so the inertia tensor plays no part: 10 radians per second
      // squared over 0.02 s adds 0.2 radians per second at once.
      b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor() * Time::fixedDeltaTime());
      break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vector3 push = physics::detail::ExplosionPush(force, position, radius, upwardsModifier, worldCenterOfMass());
  // A zero push is skipped because AddForce would still wake the body.
  if (push != Vector3(0, 0, 0)) AddForce(push, mode);
}

void Rigidbody::Sleep() {
  if (!Live() || isKinematic_) return;
  // Velocities are cleared first so that the body does not resume its old motion when something
  // wakes it.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Activating also restarts Bullet's sleep timer, so an awake body stays up longer. Kinematic
  // bodies are left out because SettleKinematics decides when they sleep.
  if (Live() && !isKinematic_) body_->activate(true);
}

// False for a disabled body, but true for a live kinematic one that SettleKinematics has put to
// rest.
bool Rigidbody::IsSleeping() const { return Live() && body_->getActivationState() == ISLAND_SLEEPING; }

}  // namespace vz
