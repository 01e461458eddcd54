#pragma once
// The Bullet objects of one physics world, made and freed together.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "platform/math/math.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/dynamics_world.h"
#include "platform/physics/internal/pair_filter.h"

namespace vz::physics::detail {

// Bullet's pools are made whole and written through at once, so their size is resident
// from the start: 4096 contact manifolds would be 3.5 MB. The biggest explosion of the
// game holds about 750 at once; past the pools Bullet allocates from the heap.
inline btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

struct Bullet {
  btDefaultCollisionConfiguration config{PoolSizes()};
  FilteringDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  PairFilter filter;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  explicit Bullet(const Vector3& gravity) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Still objects keep their bounding boxes; only moving ones are refreshed.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(gravity));
  }
};

}  // namespace vz::physics::detail
