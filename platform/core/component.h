#pragma once
// A component: behaviour attached to a GameObject, driven by the lifecycle points of the
// frame loop (docs/architecture.md has their order).
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct RoutineId {
  unsigned long long value = 0;
  bool valid() const { return value != 0; }
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // Behaviour switch: a disabled component gets no per-frame steps.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Lifecycle points, in the order the frame loop calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  // Physics notifications (delivered by platform/physics after each step).
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // Timed routines owned by this component: they stop when its object is deactivated or
  // destroyed. The routine runs to its first wait at once.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Delayed calls of a member operation, in scaled time; they run while the object is
  // inactive too and end with the component.
  template <class T>
  void Invoke(void (T::*operation)(), float delay) {
    InvokeImpl(
        OperationKey::Of(operation), [this, operation] { (static_cast<T*>(this)->*operation)(); }, delay, -1.0f);
  }
  template <class T>
  void InvokeRepeating(void (T::*operation)(), float delay, float interval) {
    InvokeImpl(
        OperationKey::Of(operation), [this, operation] { (static_cast<T*>(this)->*operation)(); }, delay, interval);
  }
  template <class T>
  void CancelInvoke(void (T::*operation)()) {
    CancelInvokeImpl(OperationKey::Of(operation), true);
  }
  void CancelInvoke() { CancelInvokeImpl({}, false); }
  template <class T>
  bool IsInvoking(void (T::*operation)()) const {
    return IsInvokingImpl(OperationKey::Of(operation));
  }

  // Bookkeeping read by the world.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  unsigned long long order() const { return order_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;

  void InvokeImpl(OperationKey key, std::function<void()> call, float delay, float interval);
  void CancelInvokeImpl(OperationKey key, bool onlyKey);
  bool IsInvokingImpl(OperationKey key) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
  unsigned long long order_ = 0;
  // The concrete type overrides a physics notification (its object counts it, so the
  // delivery passes over objects that have none).
  bool receivesContacts_ = false;
};

}  // namespace vz
