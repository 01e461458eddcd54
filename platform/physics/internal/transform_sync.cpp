#include "platform/physics/internal/transform_sync.h"

#include "platform/core/transform.h"
#include "platform/physics/internal/physics_world.h"

namespace vz::physics::detail {

void TransformSync::Add(const Transform& t, Rigidbody* body, Collider* collider, int& index, bool seen) {
  if (index >= 0) return;
  index = static_cast<int>(entries_.size());
  entries_.push_back(Entry{&t, seen ? t.version() : 0, body, collider});  // versions start at 1
  indices_.push_back(&index);
}

void TransformSync::Remove(int& index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    index = -1;
    return;
  }
  auto last = entries_.size() - 1;
  auto i = static_cast<std::size_t>(index);
  entries_[i] = entries_[last];
  indices_[i] = indices_[last];
  *indices_[i] = index;
  entries_.pop_back();
  indices_.pop_back();
  index = -1;
}

void TransformSync::MarkSeen(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  Entry& e = entries_[static_cast<std::size_t>(index)];
  e.version = e.transform->version();
}

void TransformSync::Scan() {
  // Transforms live wherever their objects were allocated: fetching the ones a few entries
  // ahead hides most of the memory latency that dominates this walk.
  constexpr std::size_t kAhead = 16;
  // Callbacks never add or remove entries, but stay safe if one ever does.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i + kAhead < entries_.size()) {
      // The version sits near the end of a Transform.
      __builtin_prefetch(reinterpret_cast<const char*>(entries_[i + kAhead].transform) + sizeof(Transform) - 16);
    }
    Entry& e = entries_[i];
    unsigned long long v = e.transform->version();
    if (v == e.version) continue;
    e.version = v;
    if (e.body) {
      PhysicsWorld::OnBodyMoved(*e.body);
    } else {
      PhysicsWorld::OnColliderMoved(*e.collider);
    }
  }
}

void TransformSync::Clear() {
  for (int* index : indices_) *index = -1;
  entries_.clear();
  indices_.clear();
}

}  // namespace vz::physics::detail
