/*
 * Keeps a table of colliders addressed by slot index and generation: a handle is good only while
 * its generation equals the slot's, and released slots are reused, the latest first.
 */
#include "platform/physics/internal/collider_slots.h"

#include "platform/physics/collider.h"

namespace vz::physics::detail {

// Never freed: colliders may be destroyed during static destruction at exit.
std::vector<ColliderSlots::Slot>& ColliderSlots::Slots() {
  static auto* slots = new std::vector<Slot>();
  return *slots;
}

std::vector<std::uint32_t>& ColliderSlots::Free() {
  static auto* free = new std::vector<std::uint32_t>();
  return *free;
}

ColliderId ColliderSlots::Acquire(Collider& collider) {
  auto& slots = Slots();
  auto& free = Free();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].collider = &collider;
  slots[index].order = collider.order();
  slots[index].quietAt = 0;
  return ColliderId{index, slots[index].gen};
}

void ColliderSlots::Release(ColliderId id) {
  auto& slots = Slots();
  // A second release of the same handle stops here, so a slot is never queued twice for reuse.
  if (id.slot >= slots.size() || slots[id.slot].gen != id.gen) return;
  slots[id.slot].collider = nullptr;
  // Once {5, 2} is released, the next Acquire hands out {5, 3}, and the old handle no longer
  // matches.
  ++slots[id.slot].gen;
  Free().push_back(id.slot);
}

ColliderId ColliderSlots::Bump(ColliderId id) {
  auto& slots = Slots();
  if (id.slot >= slots.size() || slots[id.slot].gen != id.gen) return id;
  slots[id.slot].quietAt = 0;
  return ColliderId{id.slot, ++slots[id.slot].gen};
}

}  // namespace vz::physics::detail
