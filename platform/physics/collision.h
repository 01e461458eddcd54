#pragma once
// What a contact notification tells its receivers. A Collision is passed by reference and
// is valid only during the call (its contact points are read from the physics world on
// first use): copy what must be kept.
#include <vector>

#include "platform/math/math.h"

class btPersistentManifold;

namespace vz {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // from the other collider toward this one
  float separation = 0;     // negative while the colliders overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  // The other side of the contact.
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or null
  Transform* transform() const;

  // Velocity of the other body relative to this one, taken before the step that made the
  // contact: positive along the contact normal when the two approach.
  Vector3 relativeVelocity{0, 0, 0};

  // Contact points (none at contact end).
  int contactCount() const { return static_cast<int>(contacts().size()); }
  ContactPoint GetContact(int i) const { return contacts().at(static_cast<std::size_t>(i)); }
  const std::vector<ContactPoint>& contacts() const;
  // Total impulse the solver applied to this side during the step.
  Vector3 impulse() const;

  // Filled by the physics world.
  struct Source {
    const btPersistentManifold* manifold = nullptr;
    bool thisIsBody0 = true;
    Collider* thisCollider = nullptr;
  };
  void Reset(const Source& source);

 private:
  Source source_;
  mutable bool filled_ = false;
  mutable std::vector<ContactPoint> contacts_;
  mutable Vector3 impulse_{0, 0, 0};
  void Fill() const;
};

}  // namespace vz
