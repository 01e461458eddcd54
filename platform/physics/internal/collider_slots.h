#pragma once
// Small handles for colliders: a slot index and a generation. Contact pairs and the
// notifications of a step refer to colliders this way, so a collider that is disabled,
// destroyed or detached from its body during a delivery is recognised as gone (its
// generation moved on) without a pointer that could dangle.
#include <cstdint>
#include <vector>

namespace vz {
class Collider;
}

namespace vz::physics::detail {

struct ColliderId {
  std::uint32_t slot = ~0u;
  std::uint32_t gen = 0;
  bool valid() const { return slot != ~0u; }
  bool operator==(const ColliderId&) const = default;
};

class ColliderSlots {
 public:
  static ColliderId Acquire(Collider& collider);
  static void Release(ColliderId id);
  // Invalidates every handle taken so far; returns the new handle of the same collider.
  static ColliderId Bump(ColliderId id);
  // The collider, or null when the handle is stale.
  static Collider* Get(ColliderId id) {
    auto& s = Slots();
    if (id.slot >= s.size() || s[id.slot].gen != id.gen) return nullptr;
    return s[id.slot].collider;
  }
  // The collider's creation order (kept here, next to the handle, for the contact sort).
  static unsigned long long Order(ColliderId id) { return Slots()[id.slot].order; }
  // Whether the collider was found with no receiver of notifications (on its object or its
  // body's) at receivers revision `revision`; a new handle, or a change of the body a
  // trigger belongs to, forgets it.
  static bool QuietAt(ColliderId id, unsigned long long revision) {
    auto& s = Slots();
    return id.slot < s.size() && s[id.slot].quietAt == revision;
  }
  static void SetQuietAt(ColliderId id, unsigned long long revision) { Slots()[id.slot].quietAt = revision; }
  static void ForgetQuiet(ColliderId id) {
    if (id.slot < Slots().size()) Slots()[id.slot].quietAt = 0;
  }

 private:
  struct Slot {
    Collider* collider = nullptr;
    std::uint32_t gen = 0;
    unsigned long long order = 0;
    unsigned long long quietAt = 0;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& Free();
};

}  // namespace vz::physics::detail
