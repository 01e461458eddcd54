#pragma once
// The physics world behind the components: the Bullet objects, the per-step sequence and
// the bookkeeping that keeps transforms, bodies, colliders and joints in step. Game code
// never sees it; components call it from their lifecycle points and setters.
//
// One step (Step):
//  1. kinematic MovePosition/MoveRotation targets, then the transform scan (teleports, and
//     the pose and scale of bodies enabled since the last step);
//  2. rebuild the shapes of bodies whose colliders changed, make pending joints from the
//     present poses;
//  3. kinematic bodies moved this step wake for it, the ones that stopped sleep again;
//  4. the broadphase batch (BroadphaseBatch): boxes of the objects enabled, moved or
//     reshaped since the last step, then the pairs of those and of the ones whose layer,
//     kind or state changed;
//  5. pre-step velocities, joint settings, one Bullet step;
//  6. poses of awake dynamic bodies back to their transforms (parents first);
//  7. contacts and triggers: enters, stays, exits, delivered in a stable order.
#include <memory>
#include <vector>

#include "platform/physics/internal/broadphase_batch.h"
#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/internal/dynamics_world.h"
#include "platform/physics/internal/physics_object.h"
#include "platform/physics/internal/transform_sync.h"

namespace vz {
class Collider;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace vz

namespace vz::physics::detail {

struct Bullet;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();  // the Bullet world is made on first use
  static PhysicsWorld* Existing() { return instance(); }
  static void Destroy();
  static double bulletStepSeconds();  // summed over every world's steps

  void Step(float dt);
  // Applies what changed since the last step so a query sees the present scene.
  void PrepareQuery();
  DynamicsWorld* bullet();
  static Vector3 defaultGravity() { return {0, -9.81f, 0}; }
  Vector3 gravity() const { return gravity_; }
  void set_gravity(const Vector3& g);

  // Rigidbody
  void EnableBody(Rigidbody& rb);
  void DisableBody(Rigidbody& rb);
  void DestroyBody(Rigidbody& rb);
  void ApplyKind(Rigidbody& rb);
  void ApplyMass(Rigidbody& rb);
  void ApplySettings(Rigidbody& rb);  // gravity, drag, detection mode, constraints
  void ApplyDetectCollisions(Rigidbody& rb);
  void QueueRebuild(Rigidbody& rb);
  void QueueKinematicMove(Rigidbody& rb);

  // Collider
  void ConnectCollider(Collider& c, Rigidbody* exclude = nullptr);
  void DisconnectCollider(Collider& c);
  void DestroyCollider(Collider& c);
  void ColliderSizeChanged(Collider& c);
  void ColliderPlacementChanged(Collider& c);  // centre moved

  // ConfigurableJoint
  void QueueJoint(ConfigurableJoint& j);
  void ReleaseJoint(ConfigurableJoint& j);  // constraints out of the world, made again later
  void ForgetJoint(ConfigurableJoint& j);   // destroyed
  void WakeJoint(ConfigurableJoint& j);

  // Transform scan callbacks (TransformSync).
  static void OnBodyMoved(Rigidbody& rb);
  static void OnColliderMoved(Collider& c);
  // GameObject::AnyLayerChanged handler.
  static void OnLayerChanged(GameObject& go);

  Vector3 PreStepVelocity(const Collider& c) const;

 private:
  PhysicsWorld();
  ~PhysicsWorld();
  static PhysicsWorld*& instance();

  // Bullet lifetime: made with the first object, freed with the last, so each scene (and
  // each test) starts from a fresh, deterministic Bullet world.
  Bullet& EnsureBullet();
  void AddObject(PhysicsObject& o);
  void RemoveObject(PhysicsObject& o);
  void EnableObject(PhysicsObject& o);
  void DisableObject(PhysicsObject& o);
  void ApplyActivation(PhysicsObject& o);
  // Broadphase work, left to the batch: the box (moved or reshaped), the pairs (enabled),
  // or the pairs after a change of layer, kind or detection.
  void UpdateAabb(PhysicsObject& o);
  void Repair(PhysicsObject& o);
  void QueueRefilter(PhysicsObject& o);
  void ReplaceShape(PhysicsObject& o, btCollisionShape* shape);

  // Bodies (physics_world_bodies.cpp)
  void CreateBody(Rigidbody& rb);
  void GatherMembers(Rigidbody& rb);
  void RebuildBody(Rigidbody& rb);
  void ListBody(Rigidbody& rb);
  void SetDynamicListed(Rigidbody& rb, bool listed);
  void ForgetBodyLists(Rigidbody& rb);
  void PlaceBody(Rigidbody& rb);
  void RefitOwnMembers(Rigidbody& rb);
  void BodyMoved(Rigidbody& rb);

  // Colliders (physics_world_colliders.cpp)
  static Rigidbody* FindBody(Collider& c, const Rigidbody* exclude);
  void MakeStandalone(Collider& c, Rigidbody* attached);
  void PlaceStandalone(Collider& c);
  void MemberMoved(Collider& c);
  void ColliderMoved(Collider& c);

  // Joints (physics_world_joints.cpp)
  bool CreateJoint(ConfigurableJoint& j);
  void RemoveConstraints(ConfigurableJoint& j);
  void ApplyJointSettings(ConfigurableJoint& j);
  void ReleaseJointsOf(Rigidbody& rb);

  // Step phases (physics_world_step.cpp)
  void RebuildQueued();
  void CreateQueuedJoints();
  void ApplyKinematicMoves(float dt);
  void SettleKinematics();
  void ApplyBroadphase();
  void CaptureVelocities();
  void WriteBack();

  std::unique_ptr<Bullet> bt_;
  int objectCount_ = 0;
  Vector3 gravity_ = defaultGravity();
  unsigned layerRevision_ = 0;
  bool delivering_ = false;

  TransformSync sync_;
  BroadphaseBatch batch_;
  ContactTracker contacts_;
  std::vector<Rigidbody*> dynamic_;         // enabled dynamic bodies (write-back, velocities)
  std::vector<Rigidbody*> rebuild_;         // bodies whose colliders changed
  std::vector<Rigidbody*> moves_;           // kinematic MovePosition/MoveRotation pending
  std::vector<Rigidbody*> movedKinematic_;  // kinematic bodies moved this step
  std::vector<Rigidbody*> awakeKinematic_;  // kinematic bodies that moved in the last step
  std::vector<ConfigurableJoint*> pendingJoints_;
  std::vector<ConfigurableJoint*> joints_;  // made and in the world
  struct Written {
    int depth;
    Rigidbody* body;
    Transform* transform;
  };
  std::vector<Written> writeBack_;
  std::vector<std::size_t> depthStarts_;
  std::vector<const Written*> byDepth_;
  std::vector<Collider*> scratchColliders_;
};

}  // namespace vz::physics::detail
