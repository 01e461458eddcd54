/*
 * Owns the objects and takes their components through awake, enable, start, update, disable and
 * destroy. New objects go live in Register or, inside a build scope, when the outermost scope
 * closes, and the whole batch awakes before any of it is enabled. Enabling queues a start step for
 * RunStarts, though an update pass runs it if it gets there first. Destroy calls only queue work
 * that FlushDestroyed later carries out. Callbacks can change the world at almost any step, so
 * walks use snapshots and check state again.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/reset.h"
#include "platform/core/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct DelayedDestroy {
  // Tested before use, so an object destroyed by other means before its time just drops out.
  Ref<GameObject> object;
  float due;
};

struct WorldState {
  std::vector<std::unique_ptr<GameObject>> objects;  // creation order
  // Shared by objects and components. It starts at 1, leaving 0 free for emptied refs in the start
  // sort.
  unsigned long long nextOrder = 1;
  // Bare pointers to components their objects own: a component must leave these lists before it is
  // freed.
  std::vector<Component*> fixedList, updateList, lateList;
  std::vector<Ref<Component>> startQueue;
  std::vector<Ref<GameObject>> destroyQueue;
  std::vector<Ref<Component>> destroyComponentQueue;
  std::vector<DelayedDestroy> delayedDestroy;
  std::vector<Ref<GameObject>> pendingBuild;
  int buildDepth = 0;
  bool listsDirty = false;
};

WorldState& W() {
  static WorldState w;
  return w;
}

[[maybe_unused]] const bool kWorldReset = EngineReset::Add(ResetStage::Objects, "world", [] { World::Reset(); });

}  // namespace

void World::CallAwake(Component& c) {
  if (c.awoken() || c.destroyed_) return;
  // Set before the call, so an Awake that activates its own object again does not run twice.
  c.awoken_ = true;
  c.Awake();
}

namespace {
// Pre-order walk of a subtree: the hierarchy order of the lifecycle passes.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

std::vector<Component*> World::ComponentsOf(GameObject& go) {
  std::vector<Component*> out;
  // Copied, because a callback may attach a component and reallocate the object's own vector. Late
  // additions are missing from the copy; OnComponentAttached sees to them.
  for (const auto& c : go.components()) out.push_back(c.get());
  return out;
}

void World::CompactLists() {
  WorldState& w = W();
  if (!w.listsDirty) return;
  auto dead = [](Component* c) { return c->destroyed_; };
  std::erase_if(w.fixedList, dead);
  std::erase_if(w.updateList, dead);
  std::erase_if(w.lateList, dead);
  w.listsDirty = false;
}

// A disabled component's end: its routines and delayed calls stop, then its destroy step.
void World::RunDestroySteps(Component& c) {
  scheduler::StopAll(c);
  scheduler::CancelInvokes(c, nullptr);
  // A component that never awoke gets no OnDestroy. The destroyed flag is what CompactLists later
  // looks for.
  if (c.awoken()) c.OnDestroy();
  c.destroyed_ = true;
}

// Runs disable and destroy steps of a set of objects, then frees them.
void World::DestroyObjects(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> all;
  for (GameObject* root : roots) CollectSubtree(*root, all);
  // The whole set is flagged before any callback: LiveObjects then leaves it out, and destroy
  // requests for its members are ignored.
  for (GameObject* go : all) go->pendingDestroy_ = true;
  // Every disable step runs before the first destroy step, so an OnDisable can still use other
  // members of the set.
  for (GameObject* go : all) {
    for (Component* c : ComponentsOf(*go)) World::DisableComponent(*c);
  }
  for (GameObject* go : all) {
    for (Component* c : ComponentsOf(*go)) RunDestroySteps(*c);
  }
  // Only roots can hang under a surviving parent, whose child list would otherwise keep a freed
  // pointer.
  for (GameObject* root : roots) root->transform().Detach();
  W().listsDirty = true;
  // Must precede the erase, which frees the components these lists point to.
  CompactLists();
  std::erase_if(W().objects, [](const std::unique_ptr<GameObject>& go) { return go->pendingDestroy_; });
}

// --- World ------------------------------------------------------------------------------

void World::Register(GameObject& go) {
  WorldState& w = W();
  go.order_ = w.nextOrder++;
  if (w.buildDepth > 0) {
    w.pendingBuild.emplace_back(&go);
  } else {
    go.lifecycleLive_ = true;
  }
}

void World::OnComponentAttached(Component& c, bool fixed, bool update, bool late) {
  WorldState& w = W();
  c.order_ = w.nextOrder++;
  if (fixed) w.fixedList.push_back(&c);
  if (update) w.updateList.push_back(&c);
  if (late) w.lateList.push_back(&c);
  GameObject& go = c.gameObject();
  // On a live, active object the awake and enable steps run inside the attach call. Otherwise they
  // wait for ExitBuild or Activate.
  if (go.lifecycleLive_ && go.activeInHierarchy()) {
    CallAwake(c);
    // Checked again, since Awake may have disabled the component, switched its object off or
    // destroyed it.
    if (c.enabled() && go.activeInHierarchy() && !c.destroyed_) EnableComponent(c);
  }
}

void World::AwakeIfActive(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  for (Component* c : ComponentsOf(go)) CallAwake(*c);
}

void World::EnableComponent(Component& c) {
  if (c.enableCalled_ || c.destroyed_) return;
  c.enableCalled_ = true;
  c.OnEnable();
  // Disabling and enabling before the first start queues it twice; RunStarts skips the second
  // entry because started is set by then.
  if (!c.started()) W().startQueue.emplace_back(&c);
}

void World::DisableComponent(Component& c) {
  // Keeps the calls paired: no OnDisable without an OnEnable before it.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void World::Activate(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // The full awake pass comes first, so an OnEnable in the subtree can rely on what any Awake
  // there set up.
  for (GameObject* go : subtree) {
    if (go->lifecycleLive_) AwakeIfActive(*go);
  }
  for (GameObject* go : subtree) {
    if (!go->lifecycleLive_ || !go->activeInHierarchy()) continue;
    for (Component* c : ComponentsOf(*go)) {
      if (c->enabled() && c->awoken() && go->activeInHierarchy()) EnableComponent(*c);
    }
  }
}

void World::Deactivate(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* go : subtree) {
    // Leaves alone an object that is active again, as when an earlier OnDisable switched it back
    // on.
    if (go->activeInHierarchy()) continue;
    for (Component* c : ComponentsOf(*go)) {
      DisableComponent(*c);
      // Routines stop with their object's deactivation, as the engine convention is.
      scheduler::StopAll(*c);
    }
  }
}

void World::EnterBuild() { ++W().buildDepth; }

void World::ExitBuild() {
  WorldState& w = W();
  // Only the outermost exit goes on: with two nested scopes, the inner takes the depth from 2 to 1
  // and returns, the outer reaches 0 and runs the batch.
  if (--w.buildDepth > 0) return;
  std::vector<Ref<GameObject>> batch;
  // Taken out first, because an Awake below may open and close a scope of its own, which must find
  // only its own objects.
  batch.swap(w.pendingBuild);
  // All go live before any awakes, so an Awake that activates or extends another object of the
  // batch takes effect at once.
  for (auto& ref : batch) {
    if (ref) ref->lifecycleLive_ = true;
  }
  for (auto& ref : batch) {
    if (ref) AwakeIfActive(*ref);
  }
  for (auto& ref : batch) {
    // Earlier callbacks may have freed or deactivated the object, hence the repeated checks here
    // and within the loop.
    if (!ref || !ref->activeInHierarchy()) continue;
    for (Component* c : ComponentsOf(*ref)) {
      if (c->enabled() && c->awoken() && ref && ref->activeInHierarchy()) EnableComponent(*c);
    }
  }
}

int World::buildDepth() { return W().buildDepth; }

void World::RunStarts() {
  WorldState& w = W();
  // A Start may enable further components; their starts run in this same call, in a later round.
  while (!w.startQueue.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(w.startQueue);
    std::sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      // Sorts by order of attachment. Emptied refs count as 0, gather at the front and are skipped
      // below.
      return (a ? a->order() : 0) < (b ? b->order() : 0);
    });
    for (auto& ref : batch) {
      Component* c = ref.get();
      // A component disabled while waiting loses its place; EnableComponent queues it again.
      if (!c || c->started() || !c->enableCalled_ || c->destroyed_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

template <class Step>
void World::RunList(std::vector<Component*>& list, Step step) {
  std::size_t count = list.size();  // components made during the pass wait for the next frame
  // The list can also shrink during a pass, when a step destroys objects at once: if 5 entries
  // become 3, the second test ends the loop at 3.
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->destroyed_ || !c->enableCalled_) continue;
    // Catches components enabled after the last RunStarts, so Start still comes before their first
    // step.
    if (!c->started()) {
      c->started_ = true;
      c->Start();
      if (c->destroyed_ || !c->enableCalled_) continue;
    }
    step(*c);
  }
}

void World::RunFixedUpdates() {
  RunList(W().fixedList, [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdates() {
  RunList(W().updateList, [](Component& c) { c.Update(); });
}
void World::RunLateUpdates() {
  RunList(W().lateList, [](Component& c) { c.LateUpdate(); });
}

void World::QueueDestroy(GameObject& go) {
  // Already set during an object's own destruction, so a destroy request from one of its destroy
  // steps queues nothing.
  if (go.pendingDestroy_) return;
  go.destroyRequested_ = true;
  W().destroyQueue.emplace_back(&go);
}

void World::QueueDestroy(Component& c) { W().destroyComponentQueue.emplace_back(&c); }

void World::FlushDestroyed() {
  WorldState& w = W();
  float now = Time::time();
  for (auto& d : w.delayedDestroy) {
    if (d.object && now >= d.due) QueueDestroy(*d.object);
  }
  // Uses the same time as the loop above, so exactly the entries just queued are dropped, along
  // with those whose object is gone.
  std::erase_if(w.delayedDestroy, [now](const DelayedDestroy& d) { return !d.object || now >= d.due; });

  // Destroy steps may destroy more; loop until nothing is left.
  while (!w.destroyQueue.empty() || !w.destroyComponentQueue.empty()) {
    std::vector<Ref<Component>> components;
    // Requests made by the destroy steps land in the emptied queue and are handled in the next
    // round.
    components.swap(w.destroyComponentQueue);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c || c->destroyed_) continue;
      DisableComponent(*c);
      RunDestroySteps(*c);
      w.listsDirty = true;
      // Fetched while the component still exists; the erase at the end of this round frees it.
      GameObject& go = c->gameObject();
      if (c->receivesContacts_) {
        // The object lives on, so its count of contact receivers must drop with the component, and
        // the shared revision moves on.
        --go.contactReceivers_;
        ++GameObject::receiversRevision_;
      }
      // Runs for each component, since the next line frees this one and the update lists may still
      // hold it.
      CompactLists();
      std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(w.destroyQueue);
    std::vector<GameObject*> roots;
    for (auto& ref : objects) {
      if (ref && !ref->pendingDestroy_) roots.push_back(ref.get());
    }
    // A child queued with its parent goes with the parent.
    std::erase_if(roots, [&roots](GameObject* go) {
      // If P and its descendant C are both queued, C finds P among the roots and is dropped. Kept,
      // it would be collected twice and its destroy steps would run twice.
      for (Transform* p = go->transform().parent(); p; p = p->parent()) {
        if (std::find(roots.begin(), roots.end(), &p->gameObject()) != roots.end()) return true;
      }
      return false;
    });
    if (!roots.empty()) DestroyObjects(roots);
  }
}

void World::DestroyNow(GameObject& go) { DestroyObjects({&go}); }

void World::UnloadScene(Scene& scene) { DestroyObjects(scene.GetRootGameObjects()); }

void World::MoveToPersistent(GameObject& go) {
  // The whole hierarchy moves, even when called on a child, because unloading destroys from the
  // roots down and would take a child along with its root.
  Transform& root = *go.transform().root();
  std::vector<GameObject*> subtree;
  CollectSubtree(root.gameObject(), subtree);
  for (GameObject* o : subtree) {
    o->persistent_ = true;
    o->scene_ = &SceneManager::PersistentScene();
  }
}

std::vector<GameObject*> World::LiveObjects() {
  std::vector<GameObject*> out;
  out.reserve(W().objects.size());
  for (const auto& go : W().objects) {
    if (!go->pendingDestroy_) out.push_back(go.get());
  }
  return out;
}

std::size_t World::objectCount() { return W().objects.size(); }

void World::RunApplicationQuit() {
  for (GameObject* go : LiveObjects()) {
    for (Component* c : ComponentsOf(*go)) {
      // Disabled components are called too, provided they once awoke.
      if (c->awoken()) c->OnApplicationQuit();
    }
  }
}

void World::Reset() {
  WorldState& w = W();
  std::vector<GameObject*> roots;
  for (const auto& go : w.objects) {
    // Goes through the owned objects rather than one scene, so persistent roots are included.
    // Children follow from their roots.
    if (!go->transform().parent()) roots.push_back(go.get());
  }
  DestroyObjects(roots);
  // Objects that destroy steps created meanwhile are freed here without lifecycle steps, and
  // leftover queue entries are dropped below.
  w.objects.clear();
  w.fixedList.clear();
  w.updateList.clear();
  w.lateList.clear();
  w.startQueue.clear();
  w.destroyQueue.clear();
  w.destroyComponentQueue.clear();
  w.delayedDestroy.clear();
  w.pendingBuild.clear();
  w.buildDepth = 0;
  // Comes after the objects are freed, since they point at the active Scene this replaces.
  SceneManager::Reset();
  scheduler::Clear();
}

namespace detail {
std::vector<GameObject*> AllLiveObjects() { return World::LiveObjects(); }
}  // namespace detail

// --- free functions -----------------------------------------------------------------------

GameObject& CreateGameObject(std::string name, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().scene() : &SceneManager::GetActiveScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject& go = *owned;
  W().objects.push_back(std::move(owned));
  if (parent) {
    go.persistent_ = parent->gameObject().persistent();
    // Linked before Register, while the object is not live, so SetParent triggers no activation.
    // Passing false keeps the fresh local pose.
    go.transform().SetParent(parent, false);
  }
  World::Register(go);
  return go;
}

void Destroy(GameObject* object) {
  if (object) World::QueueDestroy(*object);
}
void Destroy(Component* component) {
  if (component) World::QueueDestroy(*component);
}
void Destroy(GameObject* object, float delay) {
  // At time 10 with a delay of 2.5 the object is due at 12.5 and goes in the first flush at or
  // after that. Even a delay of 0 waits for a flush.
  if (object) W().delayedDestroy.push_back({Ref<GameObject>(object), Time::time() + delay});
}
void DontDestroyOnLoad(GameObject& object) { World::MoveToPersistent(object); }

BuildScope::BuildScope() { World::EnterBuild(); }
BuildScope::~BuildScope() { World::ExitBuild(); }

}  // namespace vz
