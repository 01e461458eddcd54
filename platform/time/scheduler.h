#pragma once
// Runs the timed routines and delayed calls of components, once per frame after the
// per-frame steps.
#include <functional>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/time/routine.h"

namespace vz::scheduler {

RoutineId Start(Component& owner, Routine routine);
void Stop(RoutineId id);
void StopAll(const Component& owner);
int RunningCount(const Component& owner);

void AddInvoke(Component& owner, OperationKey key, std::function<void()> call, float delay, float interval);
void CancelInvokes(const Component& owner, const OperationKey* key);
bool IsInvoking(const Component& owner, const OperationKey& key);

// One pass: routines whose wait is over are resumed, then due delayed calls are run.
void Tick();
// Drops everything (application end, tests).
void Clear();

}  // namespace vz::scheduler
