#pragma once
// The model store's managers register themselves when created, unless a live one is
// registered already; a destroyed one counts as none, so each scene load registers anew.
#include "platform/core/component.h"
#include "platform/core/object.h"

template <class T>
class RegisteredInstance : public vz::Component {
 public:
  static T* Instance() { return instance_.get(); }

  void Awake() override {
    if (!instance_) instance_ = vz::Ref<T>(static_cast<T*>(this));
  }

 private:
  static inline vz::Ref<T> instance_;
};
