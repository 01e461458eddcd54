#pragma once
// A class-level event: an ordered list of (target, operation) handlers.
//  - Add appends; the same handler added twice runs twice.
//  - Remove takes off the last equal handler (same target, same operation).
//  - Raise calls the list as it stood when the raise began; a handler whose target has
//    been destroyed is skipped and dropped, so a handler left behind by an unloaded
//    scene never runs on freed memory.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace vz {

// Identity of an operation: the bytes of a member or free function pointer.
struct OperationKey {
  std::array<unsigned char, 16> bytes{};
  template <class P>
  static OperationKey Of(P pointer) {
    static_assert(sizeof(P) <= 16);
    OperationKey k;
    std::memcpy(k.bytes.data(), &pointer, sizeof(P));
    return k;
  }
  bool operator==(const OperationKey&) const = default;
};

template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* target, void (T::*operation)(Args...)) {
    Append(Make(target, operation));
  }
  template <class T>
  void Remove(T* target, void (T::*operation)(Args...)) {
    RemoveLast(static_cast<const void*>(target), OperationKey::Of(operation));
  }
  void Add(void (*function)(Args...)) { Append(Handler{nullptr, nullptr, OperationKey::Of(function), function}); }
  void Remove(void (*function)(Args...)) { RemoveLast(nullptr, OperationKey::Of(function)); }

  // A handler with an explicit identity, for code that needs a closure (tests, the
  // reactive streams).
  void Add(Object* target, OperationKey key, std::function<void(Args...)> fn) {
    Append(Handler{target ? target->life() : nullptr, target, key, std::move(fn)});
  }
  void Remove(Object* target, OperationKey key) { RemoveLast(target, key); }

  void Raise(Args... args) {
    if (!list_ || list_->empty()) return;
    std::shared_ptr<const List> snapshot = list_;  // later edits copy, this stays
    bool sawDead = false;
    for (const Handler& h : *snapshot) {
      if (h.life && !h.life->target) {
        sawDead = true;
        continue;
      }
      h.fn(args...);
    }
    if (sawDead) DropDead();
  }
  void operator()(Args... args) { Raise(args...); }

  void Clear() { list_.reset(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Handler {
    std::shared_ptr<LifeToken> life;  // null for a free function
    const void* target;
    OperationKey key;
    std::function<void(Args...)> fn;
  };
  using List = std::vector<Handler>;

  template <class T>
  static Handler Make(T* target, void (T::*operation)(Args...)) {
    std::shared_ptr<LifeToken> life;
    if constexpr (std::is_base_of_v<Object, T>) life = target->life();
    return Handler{std::move(life), target, OperationKey::Of(operation),
                   [target, operation](Args... args) { (target->*operation)(args...); }};
  }

  // Copy-on-write: a raise in progress keeps the list it started with.
  List& Writable() {
    if (!list_) {
      list_ = std::make_shared<List>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<List>(*list_);
    }
    return *list_;
  }
  void Append(Handler h) { Writable().push_back(std::move(h)); }
  void RemoveLast(const void* target, const OperationKey& key) {
    if (!list_) return;
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Handler& h = (*list_)[i];
      if (h.target == target && h.key == key) {
        List& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void DropDead() {
    List& list = Writable();
    std::erase_if(list, [](const Handler& h) { return h.life && !h.life->target; });
  }

  std::shared_ptr<List> list_;
};

}  // namespace vz
