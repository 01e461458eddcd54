#include "platform/physics/internal/slerp_drive.h"

namespace vz::physics::detail {

SlerpDrive::SlerpDrive(btRigidBody& a, btRigidBody& b, const btQuaternion& startRelative,
                       const btQuaternion& jointFrame)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b),
      startRelative_(startRelative),
      jointFrame_(jointFrame),
      goal_(startRelative) {}

void SlerpDrive::SetDrive(btScalar spring, btScalar damper, btScalar maximumForce) {
  spring_ = btMax(spring, btScalar(0));
  damper_ = btMax(damper, btScalar(0));
  maximumForce_ = btMax(maximumForce, btScalar(0));
}

void SlerpDrive::SetTarget(const btQuaternion& target) {
  // Expressed in the joint frame, the target turns the joint backwards from its start.
  goal_ = (startRelative_ * jointFrame_ * target.inverse() * jointFrame_.inverse()).normalized();
}

void SlerpDrive::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = active() ? 3 : 0;
  info->nub = 0;
}

btScalar SlerpDrive::EffectiveMass(const btVector3& axis) const {
  btScalar k = axis.dot(m_rbA.getInvInertiaTensorWorld() * axis) + axis.dot(m_rbB.getInvInertiaTensorWorld() * axis);
  return k > SIMD_EPSILON ? btScalar(1) / k : btScalar(0);
}

void SlerpDrive::getInfo2(btConstraintInfo2* info) {
  const btScalar h = btScalar(1) / info->fps;
  // Soft constraint: J v = (beta / h) * error - gamma * lambda, the implicit form of
  // spring k and damper c over one step.
  const btScalar denom = damper_ + h * spring_;
  if (denom <= SIMD_EPSILON) return;
  const btScalar beta = h * spring_ / denom;
  const btScalar gamma = btScalar(1) / (h * denom);

  btQuaternion current = m_rbA.getOrientation();
  btQuaternion wanted = m_rbB.getOrientation() * goal_;
  btQuaternion error = wanted * current.inverse();
  if (error.getW() < 0) error = -error;  // the short way round
  btVector3 v(error.getX(), error.getY(), error.getZ());
  btScalar s = v.length();
  btVector3 angle = s > SIMD_EPSILON ? v * (btScalar(2) * btAsin(btMin(s, btScalar(1))) / s) : v * btScalar(2);

  const btScalar limit = maximumForce_ >= SIMD_INFINITY ? SIMD_INFINITY : maximumForce_ * h;
  static const btVector3 kAxes[3] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
  for (int row = 0; row < 3; ++row) {
    const btVector3& axis = kAxes[row];
    int at = row * info->rowskip;
    for (int k = 0; k < 3; ++k) {
      info->m_J1angularAxis[at + k] = axis[k];
      info->m_J2angularAxis[at + k] = -axis[k];
    }
    info->m_constraintError[at] = info->fps * beta * angle[row];
    // Bullet mixes cfm with the impulse in effective-mass units.
    info->cfm[at] = gamma * EffectiveMass(axis);
    info->m_lowerLimit[at] = -limit;
    info->m_upperLimit[at] = limit;
  }
}

}  // namespace vz::physics::detail
