#pragma once
// Keeps Bullet in step with transforms moved by scripts or parents. Each entry remembers
// the transform version it last saw. The transforms report their own moves (their watch
// slot heads the chain of entries that follow them), so a scan visits only the transforms
// that moved since the last one and calls back the owners that have not seen the move.
// Entries sit in one flat array; owners leave it in O(1) by swapping with the last entry.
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
    Transform* transform;
    unsigned long long version;
    Rigidbody* body;  // exactly one of body and collider is set
    Collider* collider;
    int next;  // the next entry on the same transform, -1 for none
  };

  // `index` is the owner's slot, kept up to date as entries move. An entry added unseen is
  // called back by the next scan whatever the transform's version.
  void Add(Transform& t, Rigidbody* body, Collider* collider, int& index, bool seen = true);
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
  struct Due {
    Rigidbody* body;
    Collider* collider;
  };
  // Points whatever refers to entry `from` (its transform's slot or the entry before it
  // in the chain) at `to`.
  void Relink(int from, int to);
  void CollectDue();

  std::vector<Entry> entries_;
  std::vector<int*> indices_;
  std::vector<Transform*> moved_;
  std::vector<Due> due_;
};

}  // namespace vz::physics::detail
