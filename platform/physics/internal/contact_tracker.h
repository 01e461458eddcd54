#pragma once
// Turns Bullet's contact manifolds into per-pair notifications. After each step it lists
// the touching collider pairs, sorted by the creation order of the pair's first collider,
// then of its second, and walks that list beside the last step's: a pair only in the new
// list starts, one in both stays, one only in the old list ends. The events come out in
// that order, which is the delivery order.
//  - A pair with neither side awake sends no stay (sleeping bodies are quiet) but stays
//    touching.
//  - Triggers get enter and exit only.
//  - A pair whose collider was disabled, destroyed or detached ends without an exit; a
//    receiver whose object is deactivated during delivery gets nothing more.
#include <cstdint>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/physics/internal/collider_slots.h"

class btPersistentManifold;

namespace vz::physics::detail {

class DynamicsWorld;

class ContactTracker {
 public:
  void Collect(DynamicsWorld& world);
  void Deliver();
  void Clear();

 private:
  enum class Type : std::uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
  struct Touch {
    unsigned long long first, second;  // creation orders of a and b (a first)
    ColliderId a, b;
    const btPersistentManifold* manifold;
    bool aIsBody0;
    bool trigger;
    bool awake;
    bool operator<(const Touch& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool SamePair(const Touch& o) const { return first == o.first && second == o.second; }
  };
  struct Event {
    Type type;
    ColliderId a, b;
    const btPersistentManifold* manifold;  // null for exits
    bool aIsBody0;
  };

  struct Key {
    unsigned long long pair;
    std::uint32_t index;  // into listed_
  };

  void List(DynamicsWorld& world);
  void SortListed();
  void Compare(const Touch* before, const Touch* now);
  void DeliverCollision(const Event& e, bool sideA);
  void DeliverTrigger(const Event& e, bool sideA);
  bool Valid(const Event& e) const;

  std::vector<Touch> previous_, current_, listed_;
  std::vector<Key> keys_, scratchKeys_;
  std::vector<Event> events_;
  bool delivering_ = false;
  Collision scratch_;
};

}  // namespace vz::physics::detail
