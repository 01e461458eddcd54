#pragma once
// The angular drive of a joint as an implicit spring-damper: three angular rows that pull
// body A's rotation toward a goal relative to body B, softened the way a stiff spring
// integrated implicitly would be. Unlike an explicit torque it stays stable for any
// stiffness at 50 Hz, and the maximum force bounds each row's impulse.
#include <btBulletDynamicsCommon.h>

namespace vz::physics::detail {

class SlerpDrive : public btTypedConstraint {
 public:
  // `startRelative`: A's rotation in B's frame when the joint was made; `jointFrame`: the
  // joint axes in A's frame.
  SlerpDrive(btRigidBody& a, btRigidBody& b, const btQuaternion& startRelative, const btQuaternion& jointFrame);

  void SetDrive(btScalar spring, btScalar damper, btScalar maximumForce);
  // The target in the joint frame; the identity holds the starting pose.
  void SetTarget(const btQuaternion& target);
  // The rotation of A relative to B that the drive pulls toward.
  const btQuaternion& goal() const { return goal_; }

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  bool active() const { return spring_ > 0 || damper_ > 0; }
  btScalar EffectiveMass(const btVector3& axis) const;

  btQuaternion startRelative_, jointFrame_, goal_;
  btScalar spring_ = 0, damper_ = 0, maximumForce_ = SIMD_INFINITY;
};

}  // namespace vz::physics::detail
