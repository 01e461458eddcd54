#pragma once
// What a Bullet collision object stands for: the record behind its user pointer, read by
// the pair filter, the contact tracker and the queries. A Rigidbody owns one for its body;
// a Collider owns one when it stands alone (static, or a trigger).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/internal/collider_slots.h"

class btCollisionObject;
class btCollisionShape;

namespace vz {
class Rigidbody;
}

namespace vz::physics::detail {

enum class Kind : std::uint8_t { Dynamic, Kinematic, Static, Trigger };

struct PhysicsObject {
  btCollisionObject* bt = nullptr;
  // The body this object simulates, or the body a trigger belongs to (never collides with it).
  Rigidbody* rigidbody = nullptr;
  // The collider behind each compound child, or the one collider of a plain shape.
  std::vector<ColliderId> shapes;
  ColliderId firstShape;  // shapes.front(), kept in the record: the contact list reads it for every touch
  // The Bullet shapes in use, kept alive until the object is rebuilt or removed even if
  // their colliders are destroyed first.
  std::vector<std::shared_ptr<btCollisionShape>> keep;
  Kind kind = Kind::Static;
  int layer = 0;
  bool enabled = false;   // taking part in the simulation
  bool detect = true;     // a body's detectCollisions
  bool compound = false;  // contact points name a child by index
  bool inWorld = false;
  // Broadphase bookkeeping (BroadphaseBatch).
  bool boundsStale = false;  // its box must be recomputed from its pose and shape
  int batchIndex = -1;       // place in the batch queue
  int moverIndex = -1;       // place in the list of dynamic bodies and triggers
  int waitIndex = -1;        // place in the list of objects disabled before they entered

  bool solid() const { return !shapes.empty(); }
  bool Live() const { return enabled && detect && solid(); }
  bool trigger() const { return kind == Kind::Trigger; }
  ColliderId ColliderAt(int childIndex) const {
    if (shapes.empty()) return {};
    if (!compound) return firstShape;
    if (childIndex < 0 || childIndex >= static_cast<int>(shapes.size())) return {};
    return shapes[static_cast<std::size_t>(childIndex)];
  }
};

// The pair rule shared by the broadphase, the narrowphase and the queries.
bool Collides(const PhysicsObject& a, const PhysicsObject& b);

}  // namespace vz::physics::detail
