/*
 * Implements the non-template part of a scene object: its activity, layer changes, attaching of
 * components and lookup by name or tag. An object counts as active in the hierarchy only if it and
 * all its ancestors are switched on, and that result is cached per object. SetActive refreshes the
 * cache down the tree and then tells World, which also supplies the live objects the finders scan.
 */
#include "platform/core/game_object.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vz {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(std::make_unique<Transform>(*this)) {}

// Components may look at their siblings while they go (a body gathers its colliders), so
// every one is marked gone first and they are freed last-added first.
GameObject::~GameObject() {
  for (auto& c : components_) c->destroyed_ = true;
  while (!components_.empty()) components_.pop_back();
}

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  // Setting the same layer again raises no event, so observers hear only of real changes.
  if (layer == layer_) return;
  layer_ = layer;
  layerChanged.Raise(*this);
  AnyLayerChanged().Raise(*this);
}

Event<GameObject&>& GameObject::AnyLayerChanged() {
  static Event<GameObject&> event;
  return event;
}

// Reads the parent's cached flag as it stands, so a parent must be refreshed before its children;
// the recursion keeps that order.
void GameObject::RefreshActiveInHierarchy() {
  Transform* p = transform_->parent();
  activeInHierarchy_ = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Switching on a child under an inactive parent changes activeSelf_ but leaves the hierarchy
  // flag false before and after, so World is not told.
  if (was == activeInHierarchy_ || pendingDestroy_) return;
  if (activeInHierarchy_) {
    World::Activate(*this);
  } else {
    World::Deactivate(*this);
  }
}

Component& GameObject::Attach(std::unique_ptr<Component> c, bool fixed, bool update, bool late, bool contacts) {
  c->gameObject_ = this;
  c->receivesContacts_ = contacts;
  if (contacts) {
    ++contactReceivers_;
    ++receiversRevision_;
  }
  // Taken before the move empties c. The vector holds pointers, so the reference stays good when
  // it grows.
  Component& ref = *c;
  components_.push_back(std::move(c));
  World::OnComponentAttached(ref, fixed, update, late);
  return ref;
}

GameObject* GameObject::Find(const std::string& name) {
  for (GameObject* go : World::LiveObjects()) {
    if (go->activeInHierarchy() && go->name() == name) return go;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* go : World::LiveObjects()) {
    if (go->activeInHierarchy() && go->tag() == tag) return go;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : World::LiveObjects()) {
    if (go->activeInHierarchy() && go->tag() == tag) out.push_back(go);
  }
  return out;
}

}  // namespace vz
