/*
 * Fills the pool once, then lends bricks by slot and takes them all back together. The lists boxes
 * and bricks_ run in parallel: the first tells whether a clone still exists, the second caches its
 * parts, and Clone writes both. Hand-out and reset go through Restored, so the cached pointers are
 * used after the brick was checked or made again.
 */
#include "gameplay/level/BoxContainer.h"

#include <algorithm>
#include <string>

#include "gameplay/core/GameLayers.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

void BoxContainer::Awake() {
  // The first pool keeps the instance; a later one destroys its whole game object before making
  // any clones.
  if (BoxContainer* pool = Instance(); pool && pool != this) {
    vz::Destroy(&gameObject());
    return;
  }
  _instance = vz::Ref<BoxContainer>(this);
  SStart();
  vz::DontDestroyOnLoad(gameObject());
}

void BoxContainer::SStart() {
  // A second call must not clone over bricks already lent, and boxes.size() is read as the pool
  // size just once.
  if (filled_) return;
  filled_ = true;
  if (!boxPrefab) vz::LogError("BoxContainer: no brick template; the pool stays empty");
  _boxesLength = boxPrefab ? static_cast<int>(boxes.size()) : 0;
  boxes.resize(static_cast<std::size_t>(_boxesLength));
  bricks_.clear();
  bricks_.reserve(boxes.size());
  AddClones(_boxesLength);
  _usingIndex = PoolCursor{_boxesLength, 0};
}

// Inside one build scope the clones are made inactive before their creation steps, so
// filling the pool wakes nothing; each brick wakes when it is first handed out.
void BoxContainer::AddClones(int count) {
  vz::BuildScope scope;
  const std::size_t first = bricks_.size();
  // Growing may move the array, so a Brick pointer obtained earlier must not be used afterwards.
  bricks_.resize(first + static_cast<std::size_t>(count));
  if (boxes.size() < bricks_.size()) boxes.resize(bricks_.size());
  for (std::size_t slot = first; slot < bricks_.size(); ++slot) Clone(static_cast<int>(slot));
}

BoxContainer::Brick& BoxContainer::Clone(int slot) {
  vz::GameObject& go = vz::Instantiate(boxPrefab, savePos, vz::Quaternion(1, 0, 0, 0), &transform());
  // Slot 0 supplies the template scale, read before the builder resizes the clone.
  if (slot == 0) _boxPrefabScale = go.transform().localScale();
  go.set_layer(game_layers::kStandingBrick);
  go.SetActive(false);
  boxes[static_cast<std::size_t>(slot)] = vz::Ref<vz::GameObject>(&go);
  Brick& brick = bricks_[static_cast<std::size_t>(slot)];
  brick = Brick{&go, &go.transform(), go.GetComponent<vz::MeshRenderer>(), go.GetComponent<vz::Rigidbody>()};
  return brick;
}

// A brick that something destroyed is made again, so the pool keeps its size.
BoxContainer::Brick& BoxContainer::Restored(int slot) {
  // The reference in boxes tells that a clone is gone, which the raw pointers in bricks_ cannot.
  if (boxes[static_cast<std::size_t>(slot)]) return bricks_[static_cast<std::size_t>(slot)];
  vz::LogWarning("BoxContainer: brick " + std::to_string(slot) + " was destroyed; making it again");
  vz::BuildScope scope;
  return Clone(slot);
}

BoxContainer::Brick* BoxContainer::GenerateBrick() {
  const int slot = _usingIndex.Next();
  if (slot < 0) return nullptr;
  Brick& brick = Restored(slot);
  brick.gameObject->SetActive(true);
  return &brick;
}

vz::GameObject* BoxContainer::Generate() {
  Brick* brick = GenerateBrick();
  return brick ? brick->gameObject : nullptr;
}

void BoxContainer::UnGenerate() {
  _usingIndex.Reset();
  for (std::size_t slot = 0; slot < bricks_.size(); ++slot) {
    Brick& brick = Restored(static_cast<int>(slot));
    brick.gameObject->SetActive(false);
    brick.transform->set_localScale(_boxPrefabScale);
    MakeStanding(*brick.gameObject, brick.body);
  }
}

void BoxContainer::EnsureCapacity(int bricks) {
  // With a pool of 1500, a request for 5000 is cut to 4000 and adds 2500 clones; the cursor keeps
  // its index and gets the new length.
  bricks = std::min(bricks, kMostBricks);
  if (bricks <= _boxesLength || !boxPrefab) return;
  vz::LogError("BoxContainer: a level of " + std::to_string(bricks) + " bricks is larger than the pool of " +
               std::to_string(_boxesLength) + "; the pool grows to fit it");
  AddClones(bricks - _boxesLength);
  _boxesLength = bricks;
  _usingIndex.length = bricks;
}

// Only what differs is written: a layer change or a kinematic switch costs the physics
// world a re-filter or a body rebuild.
void BoxContainer::MakeStanding(vz::GameObject& brick, vz::Rigidbody* body) {
  if (body && !body->isKinematic()) body->set_isKinematic(true);
  if (brick.layer() != game_layers::kStandingBrick) brick.set_layer(game_layers::kStandingBrick);
}
