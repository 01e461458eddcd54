#pragma once
// A body moved by the physics world: mass, drag, gravity, forces, a kinematic switch (the
// body then follows its transform and pushes others without being pushed), collision
// detection modes and sleeping. Its pose is written back to its transform after each step;
// a script that moves the transform moves the body. The centre of mass is the transform's
// origin.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/physics/internal/physics_object.h"

class btRigidBody;
class btCompoundShape;

namespace vz {

namespace physics::detail {
class PhysicsWorld;
}

class Collider;
class ConfigurableJoint;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float mass);
  // Velocity is scaled by 1 / (1 + drag * dt) each step; likewise angular velocity.
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool on);
  bool detectCollisions() const { return detectCollisions_; }
  void set_detectCollisions(bool on);
  CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
  void set_collisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints c);

  Vector3 velocity() const;
  void set_velocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void set_angularVelocity(const Vector3& w);

  // The body's pose: its transform's world pose. Setting it teleports the body.
  Vector3 position() const;
  void set_position(const Vector3& p);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& q);
  Vector3 worldCenterOfMass() const { return position(); }

  // A kinematic body moves there during the next step, pushing what it meets; a dynamic
  // body is put there.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` of `force` at the centre of mass, falling off linearly to
  // zero at `radius` (distance measured from `position` to the centre of mass; radius 0
  // means no fall-off). The direction is taken from `position` moved down by
  // `upwardsModifier`.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics::detail::PhysicsWorld;
  friend class Collider;
  friend class ConfigurableJoint;

  bool Live() const { return body_ && object_.enabled; }

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_{0, 0, 0};  // kept while there is no Bullet body
  Vector3 angularVelocity_{0, 0, 0};

  // Physics state, kept by physics::detail::PhysicsWorld.
  physics::detail::PhysicsObject object_;
  std::unique_ptr<btRigidBody> body_;
  std::shared_ptr<btCompoundShape> compound_;
  std::vector<Collider*> members_;  // solid colliders of the body's compound
  int followingMembers_ = 0;        // members on objects of their own (they follow their transforms)
  Vector3 fittedScale_{1, 1, 1};
  Vector3 preStepVelocity_{0, 0, 0};
  Vector3 moveTarget_{0, 0, 0};
  Quaternion moveRotationTarget_{1, 0, 0, 0};
  bool movePending_ = false, moveRotationPending_ = false;
  bool kinematicMoved_ = false;  // moved this step: awake so it pushes and wakes
  bool kinematicAwake_ = false;  // moved in the last step: put back to sleep if it stopped
  bool awakeBeforeStep_ = false;
  bool velocityApplied_ = false;  // the kept velocities went to the Bullet body
  bool rebuildQueued_ = false;
  int syncIndex_ = -1;
  int dynamicIndex_ = -1;
};

}  // namespace vz
