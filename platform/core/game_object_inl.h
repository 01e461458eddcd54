/*
 * Holds the template bodies that add and look up components. AddComponent builds the component,
 * works out at compile time which step and contact hooks its type overrides, and passes the
 * answers to Attach as flags. Lookups match with dynamic_cast, so asking for a base type also
 * finds derived components, and components marked destroyed are skipped. The scene-wide searches
 * build on the per-object ones and leave out inactive objects.
 */
#pragma once
// Template members of GameObject and Component.
#include "platform/core/game_object.h"

namespace vz {

namespace detail {
// A hook counts as overridden when the class that declares it is not Component
// (lifecycle and notification overrides must be public).
template <class P>
inline constexpr bool kDeclaredByComponent = std::is_same_v<P, void (Component::*)()>;
// The type of &T::OnCollisionEnter names the class that declares the member, so it differs from
// the Component form as soon as T or a base between them overrides it. One override among these
// hooks is enough.
template <class T>
inline constexpr bool kReceivesContacts =
    !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
    !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> ||
    !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)> ||
    !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
    !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
std::vector<GameObject*> AllLiveObjects();
}  // namespace detail

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  // For a T that overrides only Update, this gives fixed = false, update = true and late = false.
  constexpr bool fixed = !detail::kDeclaredByComponent<decltype(&T::FixedUpdate)>;
  constexpr bool update = !detail::kDeclaredByComponent<decltype(&T::Update)>;
  constexpr bool late = !detail::kDeclaredByComponent<decltype(&T::LateUpdate)>;
  return static_cast<T&>(Attach(std::move(c), fixed, update, late, detail::kReceivesContacts<T>));
}

// Components are kept in the order they were attached, so with several matches the earliest one
// wins; null when there is none.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole branch, since nothing below it can be active
  // in the hierarchy.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  // Depth first: one child's whole subtree is searched before its next sibling.
  for (Transform* child : transform_->children()) {
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object itself, and does not test activity, so components on inactive ancestors
  // are found too.
  for (const Transform* t = transform_.get(); t; t = t->parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* go : detail::AllLiveObjects()) {
    if (!go->activeInHierarchy()) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* FindObjectOfType() {
  // Stops at the first hit, so with several matches the result depends on the order of the live
  // objects.
  for (GameObject* go : detail::AllLiveObjects()) {
    if (!go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace vz
