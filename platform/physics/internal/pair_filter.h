#pragma once
// The pair rule of physics_object.h applied at Bullet's three gates: the broadphase (pairs
// are made only where the rule allows; the layers by group and mask first), the narrowphase (a pair whose objects
// changed layer, kind or state since it was made is skipped from the next step on, at no cost per body) and the solver
// (such a pair's old contact points are not solved).
#include <btBulletDynamicsCommon.h>

namespace vz::physics::detail {

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
};

// The rule for two Bullet objects (false for objects that are not ours).
bool Collides(const btCollisionObject* a, const btCollisionObject* b);

// The layer rule as Bullet's collision group and mask: the group is the layer's bit, the
// mask the layers it collides with. The broadphase tests them first, on the proxies it
// already holds, so the pairs the layers forbid (knocked-off bricks among standing ones)
// are turned away without a look at the objects behind them.
int FilterGroup(int layer);
int FilterMask(int layer);
// Brings an object's proxy in step with its layer and the matrix (nothing before it has one).
void SetFilterBits(btCollisionObject& object, int layer);

}  // namespace vz::physics::detail
