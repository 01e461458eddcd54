#pragma once
// The brick pool: bricks made once per run from the brick template and reused by every
// level. The first pool object of the run is the pool and survives scene loads; a later
// one removes itself. Bricks stand on the standing-brick layer, kinematic; the builder
// places them.
#include <vector>

#include "gameplay/level/PoolCursor.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/math.h"

namespace vz {
class GameObject;
class Transform;
class MeshRenderer;
class Rigidbody;
}  // namespace vz

class BoxContainer : public vz::Component {
 public:
  // The most bricks one level may stand: the pool grows to a level's size up to this,
  // and the physics and the frame stay smooth with it (the largest shipped level has
  // about 1,300).
  static constexpr int kMostBricks = 4000;

  // One pooled brick with the parts the builder touches, found once.
  struct Brick {
    vz::GameObject* gameObject = nullptr;
    vz::Transform* transform = nullptr;
    vz::MeshRenderer* renderer = nullptr;
    vz::Rigidbody* body = nullptr;
  };

  static BoxContainer* Instance() { return _instance.get(); }

  vz::Prefab boxPrefab;
  // Its length, set in scene data, is the pool size; the entries become the clones.
  std::vector<vz::Ref<vz::GameObject>> boxes;
  vz::Vector3 savePos{0, 0, 0};

  void Awake() override;

  void SStart();
  // The next brick in the hand-out order, activated.
  vz::GameObject* Generate();
  // The same with its parts; null for a pool without bricks.
  Brick* GenerateBrick();
  // Every brick back: inactive, standing, template scale, kinematic; cursor 0.
  void UnGenerate();
  void Zero() { _usingIndex.Reset(); }

  // Grows the pool (logged) so that a level of `bricks` bricks needs no brick twice, up
  // to kMostBricks.
  void EnsureCapacity(int bricks);

  // Makes a brick a standing one again: kinematic on the standing-brick layer.
  static void MakeStanding(vz::GameObject& brick, vz::Rigidbody* body);

  const vz::Vector3& boxPrefabScale() const { return _boxPrefabScale; }
  int size() const { return _boxesLength; }
  int cursor() const { return _usingIndex.index; }
  const std::vector<Brick>& bricks() const { return bricks_; }

 private:
  void AddClones(int count);
  Brick& Clone(int slot);
  Brick& Restored(int slot);

  static inline vz::Ref<BoxContainer> _instance;
  vz::Vector3 _boxPrefabScale{1, 1, 1};
  int _boxesLength = 0;
  PoolCursor _usingIndex;  // the cursor: the slot handed out last, 0 after a reset
  std::vector<Brick> bricks_;
  bool filled_ = false;
};
