#pragma once
// Switches the physical skeleton between a ragdoll (every bone a simulated body) and one
// kinematic body that carries the whole hero. The hero is a ragdoll from the start step;
// the R key toggles it (a debug key). Also offers pushes and a blast for scene data.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace vz {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace vz

class RagdollToggle : public vz::Component {
 public:
  // Blast of RagdollExplosion, continuous-force mode.
  static constexpr float kBlastForce = 10000.0f;
  static constexpr float kBlastTorque = 5000.0f;
  static constexpr float kRootLiftForce = 500000.0f;
  static constexpr float kAddedBodyMass = 30.0f;
  static constexpr float kPushSpeed = 30.0f;

  vz::Ref<vz::Animator> animator;                // scene data, may be empty
  vz::Ref<vz::CapsuleCollider> capsuleCollider;  // scene data, may be empty
  vz::Ref<vz::Rigidbody> rb;                     // scene data: the root body
  std::vector<vz::Ref<vz::Collider>> childrenCollider;
  std::vector<vz::Ref<vz::Rigidbody>> childrenRigidbody;
  vz::Ref<vz::GameObject> pelvis;  // scene data
  std::vector<vz::Ref<vz::Transform>> childrenTransform;
  std::vector<vz::Vector3> firstPosition;
  std::vector<vz::Quaternion> firstRotation;
  bool _active = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void RagdollActivate(bool active);
  // A velocity change of 30 on the pelvis, away from `hitTr` and a little upward.
  void AddMorePower(vz::Transform& hitTr);
  void RagdollExplosion(bool active, const vz::Vector3& direction);
  void VehicleImpulse(vz::Rigidbody& RB, const vz::Vector3& forceDirection, float impulse);
  // Pose restore of the pose recorded at creation.
  void SetTRansform();

 private:
  // Disables the collider of a body added by the blast after 2 to 2.5 s.
  vz::Routine Destroy(vz::Ref<vz::Collider> collider);
};
