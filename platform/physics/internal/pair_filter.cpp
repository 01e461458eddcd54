/*
 * Decides which objects may meet, at two moments: the broadphase callback asks when a pair would
 * be made, and the dispatcher asks again before collision and response. Both end in the same
 * Collides rule, which reads the objects' present state, so a pair still cached from earlier stops
 * colliding as soon as that state forbids it.
 */
#include "platform/physics/internal/pair_filter.h"

#include "platform/physics/internal/layer_matrix.h"
#include "platform/physics/internal/physics_object.h"

namespace vz::physics::detail {

bool Collides(const PhysicsObject& a, const PhysicsObject& b) {
  if (!a.Live() || !b.Live()) return false;
  // Without the null test, two objects that have no rigidbody would count as parts of one body.
  if (a.rigidbody && a.rigidbody == b.rigidbody) return false;  // a body's own trigger
  if (a.trigger() && b.trigger()) return false;
  // Solid pairs need a body moved by forces; triggers meet everything else.
  if (!a.trigger() && !b.trigger() && a.kind != Kind::Dynamic && b.kind != Kind::Dynamic) return false;
  return LayerMatrix::Collides(a.layer, b.layer);
}

bool Collides(const btCollisionObject* a, const btCollisionObject* b) {
  auto* pa = static_cast<const PhysicsObject*>(a->getUserPointer());
  auto* pb = static_cast<const PhysicsObject*>(b->getUserPointer());
  return pa && pb && Collides(*pa, *pb);
}

// Layer 3 gives 8. The shift is unsigned because layer 31 sets the top bit.
int FilterGroup(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
int FilterMask(int layer) { return static_cast<int>(LayerMatrix::Row(layer)); }

void SetFilterBits(btCollisionObject& object, int layer) {
  // An object not yet in the broadphase has no proxy; AddObject passes its bits on entry.
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    proxy->m_collisionFilterGroup = FilterGroup(layer);
    proxy->m_collisionFilterMask = FilterMask(layer);
  }
}

// The matrix is symmetric, so one side's test is the whole layer rule.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
  return Collides(static_cast<const btCollisionObject*>(a->m_clientObject),
                  static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && Collides(a, b);
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) && Collides(a, b);
}

}  // namespace vz::physics::detail
