#pragma once
// The Bullet objects of one physics world, made and freed together.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "platform/math/math.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/dynamics_world.h"
#include "platform/physics/internal/pair_filter.h"

namespace vz::physics::detail {

struct Bullet {
  btDefaultCollisionConfiguration config;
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
