#pragma once
// The broadphase side of enabling, disabling, moving and re-layering objects, done for all
// of them in one batch before the step instead of object by object: queueing an object
// costs O(1) (a wall of 10,000 bricks placed at once must not cost a pair search each).
// The batch
//  1. lets enabled objects new to the world into Bullet's broadphase, and brings the boxes
//     of queued objects up to date, with Bullet's search for pairs around each box held
//     back; a disabled object keeps its box (the pair filter keeps it out of every pair);
//  2. when an object was disabled or changed layer, kind or detection, drops the pairs the
//     pair rule no longer allows, in one pass over the pairs;
//  3. makes the pairs the present state allows for the queued objects. Every pair has a
//     dynamic body or a trigger in it (kinematic and static objects ignore each other), so
//     when more kinematic and static objects are queued than there are dynamic bodies and
//     triggers, those search around themselves instead of each queued object.
// Boxes and pairs of objects nothing happened to are left as Bullet keeps them, and Bullet's
// step refreshes only the boxes of the bodies it moves (DynamicsWorld).
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace vz::physics::detail {

struct Bullet;
struct PhysicsObject;

class BroadphaseBatch {
 public:
  // The object's pairs need a look; with `bounds`, its box too (it moved or was reshaped).
  void Queue(PhysicsObject& o, bool bounds);
  // Some pair may have become forbidden.
  void QueuePrune() { prune_ = true; }
  // Any pair may have changed (the layer matrix did).
  void QueueEverything() { prune_ = everything_ = true; }
  // Keeps the object's place among the dynamic bodies and triggers in step with its state.
  void UpdateMover(PhysicsObject& o);
  // Into the Bullet world: it enters Bullet's broadphase with the first batch that finds it
  // enabled, placed by then. Out of it.
  void Add(PhysicsObject& o);
  void Forget(PhysicsObject& o);

  // Boxes only, which is what a query needs (and all that may be done during a delivery).
  void ApplyBounds(Bullet& b);
  void Apply(Bullet& b);
  // Lets go of every object (the Bullet world is going away).
  void Clear();

 private:
  // How far up the tree a box that moved a little is put back in.
  static constexpr int kNearbyLevels = 3;

  void Enter(Bullet& b);
  void Move(Bullet& b);
  void Prune(Bullet& b);
  void MakePairs(Bullet& b);
  void Search(Bullet& b, const PhysicsObject& o);

  std::vector<PhysicsObject*> queue_;
  std::vector<PhysicsObject*> movers_;   // enabled dynamic bodies and triggers
  std::vector<PhysicsObject*> waiting_;  // in the world but not yet in Bullet's: disabled since
  bool prune_ = false;
  bool everything_ = false;
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace vz::physics::detail
