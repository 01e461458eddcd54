#pragma once
// The pair rule of physics_object.h applied at Bullet's three gates: the broadphase (pairs
// are made only where the rule allows), the narrowphase (a pair whose objects changed layer,
// kind or state since it was made is skipped from the next step on, at no cost per body)
// and the solver (such a pair's old contact points are not solved).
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

}  // namespace vz::physics::detail
