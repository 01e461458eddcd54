#pragma once
// A joint between this object's Rigidbody and a connected body (or the world): each of the
// three linear and three angular axes of the joint frame is locked, limited or free, and a
// slerp drive (spring, damper, maximum force) turns the body toward `targetRotation`.
// The target is taken relative to the joint's orientation when it was created (the first
// physics step after the joint and both bodies are enabled): the identity holds the
// starting pose; a target T drives the body to rotate, relative to the connected body, by
// the inverse of T expressed in the joint frame.
#include <limits>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

class btGeneric6DofSpring2Constraint;

namespace vz {

namespace physics::detail {
class PhysicsWorld;
class SlerpDrive;
}  // namespace physics::detail

class Rigidbody;

enum class ConfigurableJointMotion { Locked, Limited, Free };

struct SoftJointLimit {
  float limit = 0.0f;  // metres for linear limits, degrees for angular ones
};

struct JointDrive {
  float positionSpring = 0.0f;  // torque per radian of error
  float positionDamper = 0.0f;  // torque per radian per second of relative spin
  float maximumForce = std::numeric_limits<float>::max();
};

class ConfigurableJoint : public Component {
 public:
  ConfigurableJoint();
  ~ConfigurableJoint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void set_connectedBody(Rigidbody* body);
  // In this object's local frame.
  const Vector3& anchor() const { return anchor_; }
  void set_anchor(const Vector3& a);
  // In the connected body's local frame (the world without one); computed from the pose at
  // creation when autoConfigureConnectedAnchor is set.
  const Vector3& connectedAnchor() const { return connectedAnchor_; }
  void set_connectedAnchor(const Vector3& a);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void set_autoConfigureConnectedAnchor(bool on);
  // The joint frame: x along `axis`, y along `secondaryAxis` (made orthogonal), z their cross.
  const Vector3& axis() const { return axis_; }
  void set_axis(const Vector3& a);
  const Vector3& secondaryAxis() const { return secondaryAxis_; }
  void set_secondaryAxis(const Vector3& a);

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;        // symmetric about the anchor
  SoftJointLimit lowAngularXLimit;   // degrees, at most 0
  SoftJointLimit highAngularXLimit;  // degrees, at least 0
  SoftJointLimit angularYLimit;      // symmetric
  SoftJointLimit angularZLimit;      // symmetric
  JointDrive slerpDrive;
  bool enableCollision = false;  // between the two jointed bodies

  const Quaternion& targetRotation() const { return targetRotation_; }
  void set_targetRotation(const Quaternion& q);

  // Motions, limits and the drive are read at every step; the frame (anchors, axes,
  // connected body) is fixed when the joint is made, and changing it makes the joint anew.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics::detail::PhysicsWorld;
  friend class Rigidbody;

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{0, 0, 0};
  Vector3 connectedAnchor_{0, 0, 0};
  bool autoConnectedAnchor_ = true;
  Vector3 axis_{1, 0, 0};
  Vector3 secondaryAxis_{0, 1, 0};
  Quaternion targetRotation_{1, 0, 0, 0};

  // Physics state, kept by physics::detail::PhysicsWorld.
  Rigidbody* body_ = nullptr;       // this object's body when the joint was made
  Rigidbody* connected_ = nullptr;  // the connected body when the joint was made
  std::unique_ptr<btGeneric6DofSpring2Constraint> limits_;
  std::unique_ptr<physics::detail::SlerpDrive> drive_;
  bool createQueued_ = false;
};

}  // namespace vz
