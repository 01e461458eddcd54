#include "platform/physics/internal/dynamics_world.h"

#include "platform/physics/internal/pair_filter.h"

namespace vz::physics::detail {

// A body's place in the simulated set (its user index 2, -1 from its making) is kept: it may
// be simulated before it enters the collision world.
void DynamicsWorld::AddObject(btCollisionObject& object, int layer) {
  btCollisionWorld::addCollisionObject(&object, FilterGroup(layer), FilterMask(layer));
}

void DynamicsWorld::RemoveObject(btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) SetSimulated(*body, false);
  // O(1) in the object array since 2.85; one never added is not searched for.
  if (object.getWorldArrayIndex() >= 0) btCollisionWorld::removeCollisionObject(&object);
}

void DynamicsWorld::SetSimulated(btRigidBody& body, bool simulated) {
  int index = body.getUserIndex2();
  if (simulated == (index >= 0)) return;
  if (simulated) {
    body.setUserIndex2(m_nonStaticRigidBodies.size());
    m_nonStaticRigidBodies.push_back(&body);
    return;
  }
  int last = m_nonStaticRigidBodies.size() - 1;
  btRigidBody* moved = m_nonStaticRigidBodies[last];
  m_nonStaticRigidBodies[index] = moved;
  moved->setUserIndex2(index);
  m_nonStaticRigidBodies.pop_back();
  body.setUserIndex2(-1);
}

void DynamicsWorld::StepOnce(btScalar dt) {
  applyGravity();
  internalSingleStepSimulation(dt);
  clearForces();
}

void DynamicsWorld::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isActive()) updateSingleAabb(body);
  }
}

bool DynamicsWorld::IsPredictive(const btPersistentManifold* manifold) const {
  for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
    if (m_predictiveManifolds[i] == manifold) return true;
  }
  return false;
}

}  // namespace vz::physics::detail
