#pragma once
// Base of the scene managers: each instance registers itself at its creation step, so
// after a scene reload the new scene's object is the instance. The registration is a
// checked handle: once the old object is destroyed, Instance() reads as nothing until
// the new one registers.
#include "platform/core/component.h"
#include "platform/core/object.h"

template <class T>
class Singleton : public vz::Component {
 public:
  static T* Instance() { return instance_.get(); }

  void Awake() override { instance_ = vz::Ref<T>(static_cast<T*>(this)); }

 private:
  static inline vz::Ref<T> instance_;
};
