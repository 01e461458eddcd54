// Ray and overlap queries against the present scene.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/physics_object.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vz {

using namespace physics::detail;

namespace {

// Filter shared by the ray and overlap queries, consulted through needsCollision before an object
// is tested in detail. Objects without a live PhysicsObject behind them are left out. Masking with
// 31 keeps the shift within the width of an int: layer 3 passes mask 8 because 8 >> 3 is 1.
bool Accepts(const btCollisionObject* o, int layerMask, bool hitTriggers) {
  auto* p = static_cast<const PhysicsObject*>(o->getUserPointer());
  if (!p || !p->Live()) return false;
  if (p->trigger() && !hitTriggers) return false;
  return (layerMask >> (p->layer & 31)) & 1;
}

Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
  auto* p = static_cast<const PhysicsObject*>(o->getUserPointer());
  return p ? ColliderSlots::Get(p->ColliderAt(childIndex)) : nullptr;
}

struct NearestRay : btCollisionWorld::RayResultCallback {
  int layerMask;
  bool hitTriggers;
  btVector3 normal;
  int child = -1;
  NearestRay(int mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Storing and returning the fraction shortens the ray for the tests that follow, so a later
    // report replaces this one only with a hit at least as near.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // For a compound shape Bullet passes the index of the child that was hit in m_triangleIndex.
    // Without shape info the child stays -1.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    normal =
        normalInWorld ? r.m_hitNormalLocal : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  int layerMask;
  bool hitTriggers;
  std::vector<Collider*> found;
  Overlaps(const btCollisionObject* p, int mask, bool triggers) : probe(p), layerMask(mask), hitTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, hitTriggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Bullet can also report points where the shapes are still slightly apart, which have a
    // positive distance. Touching at exactly 0 counts as overlapping.
    if (cp.getDistance() > 0) return 0;
    // The probe may arrive on either side of the pair, so the other side and its own index are
    // picked together.
    bool probeIsA = a->getCollisionObject() == probe;
    Collider* c = probeIsA ? ColliderOf(b->getCollisionObject(), indexB) : ColliderOf(a->getCollisionObject(), indexA);
    // A pair can yield several contact points, so a collider already found is not added twice.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool hitTriggers) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  DynamicsWorld* bt = w.bullet();
  Vector3 dir = vec3::Normalize(direction);
  if (!bt || dir == Vector3(0, 0, 0) || maxDistance <= 0) return false;
  // The hit fraction is scaled by this capped length, so the ray's end and the reported distance
  // must use the same value. A fraction of 0.25 on a ray 40 long gives 10.
  maxDistance = std::min(maxDistance, 1e6f);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  NearestRay ray(layerMask, hitTriggers);
  bt->rayTest(from, to, ray);
  // On a miss the caller's hit is left as it was.
  if (!ray.hasHit()) return false;
  hit.distance = ray.m_closestHitFraction * maxDistance;
  hit.point = origin + dir * hit.distance;
  hit.normal = vec3::Normalize(ToVz(ray.normal));
  hit.collider = ColliderOf(ray.m_collisionObject, ray.child);
  hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  DynamicsWorld* bt = w.bullet();
  if (!bt || radius < 0) return {};
  // The sphere and the probe live on the stack and the probe is never added to the world;
  // contactTest only borrows them for this call.
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(&probe, layerMask, hitTriggers);
  bt->contactTest(&probe, overlaps);
  return overlaps.found;
}

}  // namespace vz
