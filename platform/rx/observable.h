#pragma once
// A stream of values of type T (handlers receive T&) with the few operators the game uses:
//   rx::TriggerEnters(*this).Filter([](Collider& c) { ... }).Subscribe([this](Collider& c) { ... });
//   rx::CollisionEnters(*this).First().Subscribe(...);
// A stream made for a component ends when that component is destroyed.
#include <functional>
#include <memory>

#include "platform/rx/subscription.h"

namespace vz::rx {

struct Unit {};

template <class T>
class Observable {
 public:
  using Next = std::function<void(T&)>;
  using Done = std::function<void()>;
  using Source = std::function<Subscription(Next, Done)>;

  explicit Observable(Source source) : source_(std::move(source)) {}

  // Only the values for which `predicate` holds.
  Observable Filter(std::function<bool(T&)> predicate) const {
    Source source = source_;
    return Observable([source, predicate](Next next, Done done) {
      return source(
          [predicate, next](T& v) {
            if (predicate(v)) next(v);
          },
          std::move(done));
    });
  }

  // The first `count` values, then the stream completes.
  Observable Take(int count) const {
    Source source = source_;
    return Observable([source, count](Next next, Done done) {
      if (count <= 0) {
        if (done) done();
        return Subscription::Disposed();
      }
      auto remaining = std::make_shared<int>(count);
      auto upstream = std::make_shared<Subscription>();
      *upstream = source(
          [remaining, upstream, next, done](T& v) {
            if (*remaining <= 0) return;
            --*remaining;
            next(v);
            if (*remaining == 0) {
              upstream->Dispose();
              if (done) done();
            }
          },
          done);
      return *upstream;
    });
  }
  Observable First() const { return Take(1); }
  Observable First(std::function<bool(T&)> predicate) const { return Filter(std::move(predicate)).Take(1); }

  Subscription Subscribe(Next next, Done done = {}) const { return source_(std::move(next), std::move(done)); }

 private:
  Source source_;
};

// A stream of a subject, bound to an owner's life when one is given.
template <class T, class S>
Observable<T> StreamOf(const std::shared_ptr<S>& subject, std::shared_ptr<LifeToken> owner = nullptr) {
  std::weak_ptr<S> weak = subject;
  return Observable<T>([weak, owner](typename Observable<T>::Next next, typename Observable<T>::Done done) {
    auto s = weak.lock();
    if (!s || (owner && !owner->target)) return Subscription::Disposed();
    Subscription sub = s->Subscribe(std::move(next), std::move(done));
    if (owner) sub.AddTo(owner);
    return sub;
  });
}

}  // namespace vz::rx
