#pragma once
// Base of everything the scene owns (objects, components, transforms), and the checked
// handle that reads as null once its target is destroyed.
#include <memory>
#include <string>

namespace vz {

struct LifeToken {
  class Object* target;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // Runs after the derived destructors' bodies, so a Ref still reads as non-null while those
  // execute.
  virtual ~Object() { life_->target = nullptr; }

  const std::shared_ptr<LifeToken>& life() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? target->life() : nullptr), ptr_(target) {}
  Ref(T& target) : Ref(&target) {}
  // Goes through get(), so converting a dead handle gives a plain null one.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return token_ && token_->target ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  // The same as `*this == p` for a live `p`, but it reads the target's life only when the
  // address matches: cheap to run over a long list of handles.
  bool RefersTo(const T* p) const { return ptr_ == p && get() == p; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace vz
