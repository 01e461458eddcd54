#pragma once
// A handle on one subscription to a stream. Disposing it stops the calls; so does the
// destruction of any component it was added to.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace vz {
class Component;
}

namespace vz::rx {

namespace detail {
struct Link {
  bool disposed = false;
  std::vector<std::shared_ptr<LifeToken>> owners;
  bool Alive() const {
    if (disposed) return false;
    for (const auto& o : owners) {
      if (!o->target) return false;
    }
    return true;
  }
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Link> link) : link_(std::move(link)) {}
  static Subscription Disposed();

  void Dispose() {
    if (link_) link_->disposed = true;
  }
  bool disposed() const { return !link_ || !link_->Alive(); }
  // Ends the subscription when `owner` is destroyed.
  Subscription& AddTo(Component& owner);
  Subscription& AddTo(const std::shared_ptr<LifeToken>& owner);

 private:
  std::shared_ptr<detail::Link> link_;
};

}  // namespace vz::rx
