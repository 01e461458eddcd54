#include "platform/physics/internal/contact_tracker.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/physics/internal/dynamics_world.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/internal/physics_object.h"

namespace vz::physics::detail {
namespace {

const PhysicsObject* RecordOf(const btCollisionObject* o) {
  return static_cast<const PhysicsObject*>(o->getUserPointer());
}

}  // namespace

void ContactTracker::Collect(DynamicsWorld& world) {
  events_.clear();
  List(world);
  const Touch* before = previous_.data();
  const Touch* beforeEnd = before + previous_.size();
  for (const Touch& now : current_) {
    while (before != beforeEnd && *before < now) Compare(before++, nullptr);
    if (before != beforeEnd && before->SamePair(now)) {
      Compare(before++, &now);
    } else {
      Compare(nullptr, &now);
    }
  }
  while (before != beforeEnd) Compare(before++, nullptr);
  previous_.swap(current_);
}

// The touching pairs of this step, sorted, one entry per collider pair.
void ContactTracker::List(DynamicsWorld& world) {
  listed_.clear();
  btDispatcher* dispatcher = world.getDispatcher();
  int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0 || world.IsPredictive(m)) continue;
    const PhysicsObject* o0 = RecordOf(m->getBody0());
    const PhysicsObject* o1 = RecordOf(m->getBody1());
    if (!o0 || !o1 || !Collides(*o0, *o1)) continue;
    const btManifoldPoint& p = m->getContactPoint(0);
    ColliderId c0 = o0->ColliderAt(p.m_index0), c1 = o1->ColliderAt(p.m_index1);
    if (!ColliderSlots::Get(c0) || !ColliderSlots::Get(c1)) continue;
    unsigned long long k0 = ColliderSlots::Order(c0), k1 = ColliderSlots::Order(c1);
    bool swap = k1 < k0;
    bool awake = m->getBody0()->isActive() || m->getBody1()->isActive();
    listed_.push_back(Touch{swap ? k1 : k0, swap ? k0 : k1, swap ? c1 : c0, swap ? c0 : c1, m, !swap,
                            o0->trigger() || o1->trigger(), awake});
  }
  SortListed();
  // A pair of compound children may have several manifolds: one touch is enough.
  current_.erase(
      std::unique(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.SamePair(y); }),
      current_.end());
}

// A few thousand touches a step: sorting them is most of the tracker's time. The two
// creation orders make one key of twice the bits of the largest order, sorted a byte at a
// time (stable, so equal pairs keep the manifolds' order).
void ContactTracker::SortListed() {
  current_.clear();
  unsigned long long largest = 0;
  for (const Touch& t : listed_) largest = std::max(largest, t.second);  // first <= second
  const int bits = std::bit_width(largest);
  if (2 * bits > 64) {  // only after four billion colliders
    current_.swap(listed_);
    std::stable_sort(current_.begin(), current_.end());
    return;
  }
  keys_.clear();
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    keys_.push_back(Key{listed_[i].first << bits | listed_[i].second, static_cast<std::uint32_t>(i)});
  }
  scratchKeys_.resize(keys_.size());
  for (int shift = 0; shift < 2 * bits; shift += 8) {
    std::array<std::uint32_t, 257> starts{};
    for (const Key& k : keys_) ++starts[((k.pair >> shift) & 0xff) + 1];
    for (std::size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
    for (const Key& k : keys_) scratchKeys_[starts[(k.pair >> shift) & 0xff]++] = k;
    keys_.swap(scratchKeys_);
  }
  for (const Key& k : keys_) current_.push_back(listed_[k.index]);
}

void ContactTracker::Compare(const Touch* before, const Touch* now) {
  bool same = before && now && before->a == now->a && before->b == now->b && before->trigger == now->trigger;
  if (now && !same) {
    events_.push_back(
        Event{now->trigger ? Type::TriggerEnter : Type::CollisionEnter, now->a, now->b, now->manifold, now->aIsBody0});
  } else if (now) {
    if (!now->trigger && now->awake)
      events_.push_back(Event{Type::CollisionStay, now->a, now->b, now->manifold, now->aIsBody0});
  }
  // An old pair that is gone, or whose collider came back as a new one: it ends, with an
  // exit only if both colliders are still what they were.
  if (before && !same && ColliderSlots::Get(before->a) && ColliderSlots::Get(before->b) && !now) {
    events_.push_back(
        Event{before->trigger ? Type::TriggerExit : Type::CollisionExit, before->a, before->b, nullptr, true});
  }
}

void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
  if (!delivering_) events_.clear();  // during delivery every event is stale already
}

}  // namespace vz::physics::detail
