/*
 * Gives the receiver of a contact its points and impulse, read lazily from the Bullet manifold.
 * Reset stores the source and marks the cached results stale; the first call to contacts() or
 * impulse() runs Fill, and later calls reuse its results until the next Reset.
 */
#include "platform/physics/collision.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/rigidbody.h"

namespace vz {

using physics::detail::ToVz;

Transform* Collision::transform() const {
  if (rigidbody) return &rigidbody->transform();
  return gameObject ? &gameObject->transform() : nullptr;
}

void Collision::Reset(const Source& source) {
  source_ = source;
  filled_ = false;
}

const std::vector<ContactPoint>& Collision::contacts() const {
  if (!filled_) Fill();
  return contacts_;
}

Vector3 Collision::impulse() const {
  if (!filled_) Fill();
  return impulse_;
}

void Collision::Fill() const {
  filled_ = true;
  contacts_.clear();
  impulse_ = Vector3(0, 0, 0);
  const btPersistentManifold* m = source_.manifold;
  // Without a manifold the points stay empty and the impulse zero; filled_ is already set, so
  // later calls don't try again.
  if (!m) return;
  for (int i = 0; i < m->getNumContacts(); ++i) {
    const btManifoldPoint& p = m->getContactPoint(i);
    // Bullet's normal points from body 1 toward body 0.
    btVector3 normal = source_.thisIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
    ContactPoint cp;
    cp.point = ToVz((p.m_positionWorldOnA + p.m_positionWorldOnB) * btScalar(0.5));
    cp.normal = ToVz(normal);
    cp.separation = p.getDistance();
    cp.thisCollider = source_.thisCollider;
    cp.otherCollider = collider;
    // Sums the normal impulses only, without friction: two points with normal (0, 1, 0) and
    // impulses 2 and 3 give (0, 5, 0).
    impulse_ += cp.normal * p.getAppliedImpulse();
    contacts_.push_back(cp);
  }
}

}  // namespace vz
