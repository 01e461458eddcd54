#pragma once
// Bullet's discrete dynamics world with the bookkeeping a level of 10,000 bricks needs:
//  - bodies join and leave the simulated set in O(1) (Bullet's own removal searches the
//    whole body array, which makes removing 10,000 bodies one by one take over a second);
//  - only dynamic bodies are in the simulated set, so kinematic bricks standing still
//    cost nothing in the per-body passes of a step;
//  - one step skips the passes that only serve motion states and kinematic interpolation
//    (the platform sets kinematic velocities itself);
//  - the step refreshes the broadphase boxes of the simulated bodies only: the platform's
//    broadphase batch keeps the boxes of everything else current as it moves, and a pass
//    over all objects would cost the whole level each step.
#include <btBulletDynamicsCommon.h>

namespace vz::physics::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Collision objects of every kind, with the filter bits of their layer; the pair filter
  // decides what meets what.
  void AddObject(btCollisionObject& object, int layer);
  void RemoveObject(btCollisionObject& object);
  // Membership of the set of bodies moved by forces (dynamic and enabled).
  void SetSimulated(btRigidBody& body, bool simulated);
  bool IsSimulated(const btRigidBody& body) const { return body.getUserIndex2() >= 0; }

  void StepOnce(btScalar dt);
  void updateAabbs() override;
  // Contacts made up by continuous collision detection for the coming step, not touches.
  bool IsPredictive(const btPersistentManifold* manifold) const;
};

}  // namespace vz::physics::detail
