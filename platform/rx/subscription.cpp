/*
 * Makes subscriptions that have already ended and ties live ones to owners. Owners add up, so the
 * first one destroyed ends the subscription.
 */
#include "platform/rx/subscription.h"

#include "platform/core/component.h"

namespace vz::rx {

Subscription Subscription::Disposed() {
  auto link = std::make_shared<detail::Link>();
  link->disposed = true;
  return Subscription(std::move(link));
}

Subscription& Subscription::AddTo(Component& owner) { return AddTo(owner.life()); }

Subscription& Subscription::AddTo(const std::shared_ptr<LifeToken>& owner) {
  if (link_ && owner) link_->owners.push_back(owner);
  return *this;
}

}  // namespace vz::rx
