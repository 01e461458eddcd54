/*
 * Threads the entries of one flat array into chains, one per transform, linked by index and headed
 * by the transform's watch slot. Scan walks the chains of moved transforms and reports entries
 * whose version is out of date, while MarkSeen keeps the world's own writes from being reported.
 * Owners' slots are held by address, so a slot must not move in memory while its entry exists.
 */
#include "platform/physics/internal/transform_sync.h"

#include "platform/core/transform.h"
#include "platform/physics/internal/physics_world.h"

namespace vz::physics::detail {

void TransformSync::Add(Transform& t, Rigidbody* body, Collider* collider, int& index, bool seen) {
  if (index >= 0) return;
  index = static_cast<int>(entries_.size());
  entries_.push_back(Entry{&t, seen ? t.version() : 0, body, collider, t.watchSlot()});  // versions start at 1
  indices_.push_back(&index);
  t.set_watchSlot(index);
  if (!seen) t.ListMoved();
}

void TransformSync::Relink(int from, int to) {
  Transform& t = *entries_[static_cast<std::size_t>(from)].transform;
  if (t.watchSlot() == from) {
    t.set_watchSlot(to);
    return;
  }
  for (int i = t.watchSlot(); i >= 0;) {
    Entry& e = entries_[static_cast<std::size_t>(i)];
    if (e.next == from) {
      e.next = to;
      return;
    }
    i = e.next;
  }
}

void TransformSync::Remove(int& index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    index = -1;
    return;
  }
  const int last = static_cast<int>(entries_.size()) - 1;
  const auto i = static_cast<std::size_t>(index);
  // Unlinked first, while the chain still uses the old numbers. Removing entry 1 of four then
  // points the chain at 1 instead of 3, copies entry 3 into place 1 and sets its owner's slot to
  // 1.
  Relink(index, entries_[i].next);
  if (index != last) {
    Relink(last, index);
    entries_[i] = entries_.back();
    indices_[i] = indices_.back();
    *indices_[i] = index;
  }
  entries_.pop_back();
  indices_.pop_back();
  index = -1;
}

void TransformSync::MarkSeen(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  Entry& e = entries_[static_cast<std::size_t>(index)];
  e.version = e.transform->version();
}

// The owners are called back only once every move has been collected: a collider moved
// under another body reconnects, which adds and removes entries.
void TransformSync::Scan() {
  CollectDue();
  for (const Due& d : due_) {
    if (d.body) {
      PhysicsWorld::OnBodyMoved(*d.body);
    } else {
      PhysicsWorld::OnColliderMoved(*d.collider);
    }
  }
}

void TransformSync::CollectDue() {
  due_.clear();
  Transform::TakeMoved(moved_);
  for (Transform* t : moved_) {
    const unsigned long long v = t->version();
    for (int i = t->watchSlot(); i >= 0;) {
      Entry& e = entries_[static_cast<std::size_t>(i)];
      if (e.version != v) {
        // Stored while collecting, so a transform listed twice reports each entry once, and a
        // write made later by a callback still counts as new.
        e.version = v;
        due_.push_back(Due{e.body, e.collider});
      }
      i = e.next;
    }
  }
}

void TransformSync::Clear() {
  for (Entry& e : entries_) e.transform->set_watchSlot(-1);
  for (int* index : indices_) *index = -1;
  entries_.clear();
  indices_.clear();
  Transform::TakeMoved(moved_);
  moved_.clear();
}

}  // namespace vz::physics::detail
