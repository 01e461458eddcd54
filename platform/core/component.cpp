/*
 * Ties a component to the world and the scheduler. Changes of the enabled flag reach World only
 * when they alter what runs, and routines and delayed calls are registered under the component as
 * owner, which lets the destructor remove them all.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/time/scheduler.h"

namespace vz {

Component::~Component() {
  // Delayed calls capture this component's address, so they must leave the scheduler before its
  // memory goes.
  scheduler::StopAll(*this);
  scheduler::CancelInvokes(*this, nullptr);
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake, under an inactive object or during destruction only the flag changes, and World
  // is not told.
  if (!awoken_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  if (on) {
    World::EnableComponent(*this);
  } else {
    World::DisableComponent(*this);
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  // An inactive object runs no routines (the engine refuses to start one).
  if (!gameObject_->activeInHierarchy() || destroyed_) return {};
  return scheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { scheduler::Stop(id); }
void Component::StopAllCoroutines() { scheduler::StopAll(*this); }

void Component::InvokeImpl(OperationKey key, std::function<void()> call, float delay, float interval) {
  scheduler::AddInvoke(*this, key, std::move(call), delay, interval);
}
void Component::CancelInvokeImpl(OperationKey key, bool onlyKey) {
  // A null key cancels every operation of this component.
  scheduler::CancelInvokes(*this, onlyKey ? &key : nullptr);
}
bool Component::IsInvokingImpl(OperationKey key) const { return scheduler::IsInvoking(*this, key); }

}  // namespace vz
