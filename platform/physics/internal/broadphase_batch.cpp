#include "platform/physics/internal/broadphase_batch.h"

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/pair_filter.h"
#include "platform/physics/internal/physics_object.h"

namespace vz::physics::detail {
namespace {

bool IsMover(const PhysicsObject& o) {
  return o.inWorld && o.enabled && (o.kind == Kind::Dynamic || o.kind == Kind::Trigger);
}

bool Entered(const PhysicsObject& o) { return o.bt->getBroadphaseHandle() != nullptr; }

// Bullet searches for pairs around every box it adds or moves unless the search is left to
// its step. Held back for the scope; the step itself runs with Bullet's usual search.
class HeldSearch {
 public:
  explicit HeldSearch(btDbvtBroadphase& broadphase) : broadphase_(broadphase), was_(broadphase.m_deferedcollide) {
    broadphase_.m_deferedcollide = true;
  }
  ~HeldSearch() { broadphase_.m_deferedcollide = was_; }
  HeldSearch(const HeldSearch&) = delete;
  HeldSearch& operator=(const HeldSearch&) = delete;

 private:
  btDbvtBroadphase& broadphase_;
  bool was_;
};

// The box Bullet itself would give the object: its shape at its pose (and, for a body moved
// by forces, at the pose it is heading for), grown by the contact threshold.
btDbvtVolume BoxOf(const btCollisionObject& o) {
  const btCollisionShape& shape = *o.getCollisionShape();
  btVector3 lo, hi;
  shape.getAabb(o.getWorldTransform(), lo, hi);
  if (!o.isStaticOrKinematicObject()) {
    btVector3 lo2, hi2;
    shape.getAabb(o.getInterpolationWorldTransform(), lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
  }
  btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  return btDbvtVolume::FromMM(lo - margin, hi + margin);
}

// Offers the pair cache every box overlapping one object's box; the pair filter decides.
struct PairMaker : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  PairMaker(btOverlappingPairCache* c, btBroadphaseProxy* p) : cache(c), self(p) {}
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    if (other != self) cache->addOverlappingPair(self, other);
  }
  btOverlappingPairCache* cache;
  btBroadphaseProxy* self;
};

struct ForbiddenPairs : btOverlapCallback {
  bool processOverlap(btBroadphasePair& pair) override {
    return !Collides(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                     static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  }
};

// O(1) removal from a list whose members remember their place.
void Unlist(std::vector<PhysicsObject*>& list, int PhysicsObject::*index, PhysicsObject& o) {
  auto i = static_cast<std::size_t>(o.*index);
  list[i] = list.back();
  list[i]->*index = o.*index;
  list.pop_back();
  o.*index = -1;
}

}  // namespace

void BroadphaseBatch::Queue(PhysicsObject& o, bool bounds) {
  if (!o.inWorld) return;
  if (bounds) o.boundsStale = true;
  if (o.batchIndex >= 0) return;
  o.batchIndex = static_cast<int>(queue_.size());
  queue_.push_back(&o);
}

void BroadphaseBatch::UpdateMover(PhysicsObject& o) {
  bool mover = IsMover(o);
  if (mover == (o.moverIndex >= 0)) return;
  if (mover) {
    o.moverIndex = static_cast<int>(movers_.size());
    movers_.push_back(&o);
  } else {
    Unlist(movers_, &PhysicsObject::moverIndex, o);
  }
}

void BroadphaseBatch::Add(PhysicsObject& o) {
  o.inWorld = true;
  Queue(o, true);
  UpdateMover(o);
}

void BroadphaseBatch::Forget(PhysicsObject& o) {
  if (o.batchIndex >= 0) Unlist(queue_, &PhysicsObject::batchIndex, o);
  if (o.moverIndex >= 0) Unlist(movers_, &PhysicsObject::moverIndex, o);
  if (o.waitIndex >= 0) Unlist(waiting_, &PhysicsObject::waitIndex, o);
  o.boundsStale = false;
}

void BroadphaseBatch::ApplyBounds(Bullet& b) {
  Enter(b);
  Move(b);
}

// Only enabled objects enter: a disabled one may never have been placed (its pose would be
// anything, the same for a whole pool, and coincident boxes make a degenerate tree). They
// enter in the order they came, as their objects were made, which keeps neighbours near
// each other in Bullet's object array and tree.
void BroadphaseBatch::Enter(Bullet& b) {
  HeldSearch held(b.broadphase);
  for (PhysicsObject* o : queue_) {
    if (Entered(*o)) continue;
    if (!o->enabled) {
      if (o->waitIndex < 0) {
        o->waitIndex = static_cast<int>(waiting_.size());
        waiting_.push_back(o);
      }
      continue;
    }
    if (o->waitIndex >= 0) Unlist(waiting_, &PhysicsObject::waitIndex, *o);
    b.world.AddObject(*o->bt, o->layer);
    o->boundsStale = false;
  }
}

// A box in Bullet's tree of still objects is changed there: Bullet's own setAabb would move
// it to the tree of moving ones, and back two steps later. The tree's box may stay up to a
// margin larger than the object's, so a brick placed again where it stood (tilted a little
// less) leaves the tree alone. One that moved a little is put back among its old
// neighbours, one that moved far goes in from the top. A box in the tree of moving ones is
// set the way Bullet sets it (search held back), so it stays there as long as Bullet's own.
// A disabled object keeps its box: the pair filter keeps it out of every pair.
void BroadphaseBatch::Move(Bullet& b) {
  btDbvtBroadphase& bp = b.broadphase;
  HeldSearch held(bp);
  const btVector3 margin(gDbvtMargin, gDbvtMargin, gDbvtMargin);
  for (PhysicsObject* o : queue_) {
    if (!o->boundsStale || !o->enabled) continue;
    o->boundsStale = false;
    auto* proxy = static_cast<btDbvtProxy*>(o->bt->getBroadphaseHandle());
    btDbvtVolume box = BoxOf(*o->bt);
    btDbvtNode* leaf = proxy->leaf;
    if (proxy->stage != btDbvtBroadphase::STAGECOUNT) {
      bp.setAabb(proxy, box.Mins(), box.Maxs(), &b.dispatcher);
      continue;
    }
    proxy->m_aabbMin = box.Mins();
    proxy->m_aabbMax = box.Maxs();
    btDbvtVolume loose = box;
    loose.Expand(margin);
    if (leaf->volume.Contain(box) && loose.Contain(leaf->volume)) continue;
    btDbvt& still = bp.m_sets[btDbvtBroadphase::FIXED_SET];
    still.m_lkhd = Intersect(box, leaf->volume) ? kNearbyLevels : -1;
    still.update(leaf, box);
    still.m_lkhd = -1;
    bp.m_needcleanup = true;  // Bullet drops the pairs whose boxes parted
  }
}

void BroadphaseBatch::Apply(Bullet& b) {
  if (queue_.empty() && !prune_ && !everything_) return;
  ApplyBounds(b);
  if (prune_) Prune(b);
  MakePairs(b);
  for (PhysicsObject* o : queue_) o->batchIndex = -1;
  queue_.clear();
  prune_ = everything_ = false;
}

void BroadphaseBatch::Prune(Bullet& b) {
  ForbiddenPairs forbidden;
  b.broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&forbidden, &b.dispatcher);
}

void BroadphaseBatch::MakePairs(Bullet& b) {
  std::size_t still = 0;  // queued kinematic and static objects
  for (const PhysicsObject* o : queue_) {
    if (o->Live() && o->moverIndex < 0) ++still;
  }
  bool fromMovers = everything_ || still > movers_.size();
  for (const PhysicsObject* o : fromMovers ? movers_ : queue_) {
    if (o->Live()) Search(b, *o);
  }
}

void BroadphaseBatch::Search(Bullet& b, const PhysicsObject& o) {
  auto* proxy = static_cast<btDbvtProxy*>(o.bt->getBroadphaseHandle());
  if (!proxy) return;
  PairMaker maker(b.broadphase.getOverlappingPairCache(), proxy);
  const btDbvtVolume box = proxy->leaf->volume;
  for (btDbvt& tree : b.broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, box, stack_, maker);
}

// Objects that have not entered Bullet's broadphase (all are queued or waiting) are out of
// the world with it.
void BroadphaseBatch::Clear() {
  for (PhysicsObject* o : queue_) {
    o->batchIndex = -1;
    if (!Entered(*o)) o->inWorld = false;
  }
  for (PhysicsObject* o : waiting_) {
    o->waitIndex = -1;
    o->inWorld = false;
  }
  for (PhysicsObject* o : movers_) o->moverIndex = -1;
  queue_.clear();
  waiting_.clear();
  movers_.clear();
  prune_ = everything_ = false;
}

}  // namespace vz::physics::detail
