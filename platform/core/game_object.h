#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace vz {

class Scene;
class GameObject;
GameObject& CreateGameObject(std::string name, Transform* parent);

class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int layer);  // 0..31

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Some component of it overrides a physics notification.
  bool receivesContacts() const { return contactReceivers_ > 0; }
  // Moves on whenever any object gains or loses such a component, so a cache of who has
  // none stays good while it stands still.
  static unsigned long long receiversRevision() { return receiversRevision_; }

  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept across scene loads (moved to the persistent scene).
  bool persistent() const { return persistent_; }
  bool pendingDestroy() const { return pendingDestroy_; }
  // Set as soon as Destroy is called on it (the destruction waits for the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

  // Observers of layer changes (the physics world re-filters from the next step).
  Event<GameObject&> layerChanged;
  static Event<GameObject&>& AnyLayerChanged();

  // Finding. Only active objects are found.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class World;
  friend class Transform;
  friend GameObject& CreateGameObject(std::string name, Transform* parent);
  GameObject(std::string name, Scene* scene);
  Component& Attach(std::unique_ptr<Component> c, bool fixed, bool update, bool late, bool contacts);
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool pendingDestroy_ = false;
  bool destroyRequested_ = false;
  bool lifecycleLive_ = false;  // components get their Awake as they are added
  Scene* scene_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned long long order_ = 0;
  int contactReceivers_ = 0;
  static inline unsigned long long receiversRevision_ = 1;
};

// --- creation and destruction ---------------------------------------------------------

// A new object in the active scene (or the parent's), at the parent's origin.
GameObject& CreateGameObject(std::string name, Transform* parent);
inline GameObject& CreateGameObject(std::string name) { return CreateGameObject(std::move(name), nullptr); }
// Deferred to the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
void Destroy(GameObject* object, float delay);
void DontDestroyOnLoad(GameObject& object);

// Creation steps of objects made inside a scope wait for the scope to end, so scene code
// can set fields after AddComponent; then every Awake runs, then every OnEnable.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

}  // namespace vz

#include "platform/core/game_object_inl.h"
