#pragma once
// Keeps Bullet in step with transforms moved by scripts or parents. Each entry remembers
// the transform version it last saw; a scan calls back the owners whose transform moved
// since. The entries sit in one flat array so the scan is a sequential walk, and owners
// leave it in O(1) by swapping with the last entry.
#include <vector>

namespace vz {
class Transform;
class Rigidbody;
class Collider;
}  // namespace vz

namespace vz::physics::detail {

class TransformSync {
 public:
  struct Entry {
    const Transform* transform;
    unsigned long long version;
    Rigidbody* body;  // exactly one of body and collider is set
    Collider* collider;
  };

  // `index` is the owner's slot, kept up to date as entries move. An entry added unseen is
  // called back by the next scan whatever the transform's version.
  void Add(const Transform& t, Rigidbody* body, Collider* collider, int& index, bool seen = true);
  void Remove(int& index);
  // Takes the transform's present version as seen (after writing it ourselves).
  void MarkSeen(int index);
  bool Unseen(int index) const {
    auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < entries_.size() && entries_[i].version == 0;
  }
  void Scan();
  void Clear();
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
  std::vector<int*> indices_;
};

}  // namespace vz::physics::detail
