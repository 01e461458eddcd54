/*
 * Decides when a suspended routine may continue, and resumes it. The wait functions describe a
 * condition, with a deadline where one applies, and AdvanceRoutine tests the one in the routine's
 * promise. An awaited routine becomes its parent's child and is advanced through the parent.
 */
#include "platform/time/routine.h"

#include "platform/time/time.h"

namespace vz {

WaitAwaiter Seconds::operator co_await() const {
  return WaitAwaiter{{RoutineWait::Kind::Scaled, static_cast<double>(Time::time()) + value, {}}};
}
WaitAwaiter Realtime::operator co_await() const {
  return WaitAwaiter{{RoutineWait::Kind::Realtime, static_cast<double>(Time::realtimeSinceStartup()) + value, {}}};
}
WaitAwaiter next_frame() {
  // Awaited in frame 41, this ends in frame 42.
  return WaitAwaiter{{RoutineWait::Kind::Frame, static_cast<double>(Time::frameCount()) + 1, {}}};
}
WaitAwaiter until(std::function<bool()> predicate) {
  return WaitAwaiter{{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}
WaitAwaiter wait_while(std::function<bool()> predicate) {
  return WaitAwaiter{{RoutineWait::Kind::While, 0, std::move(predicate)}};
}

void Routine::await_suspend(Handle parent) {
  Handle child = Release();
  parent.promise().child = child;
  // Recorded before the child runs. If the child finishes at once, the parent continues at its
  // next AdvanceRoutine call.
  parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, {}};
  child.resume();  // a started routine runs to its first wait at once
}

bool RoutineWaitIsOver(const RoutineWait& wait) {
  switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    // The small tolerance lets a clock that rounding left just short of the deadline count as
    // having reached it.
    case RoutineWait::Kind::Scaled: return Time::time() >= wait.at - 1e-6;
    case RoutineWait::Kind::Realtime: return Time::realtimeSinceStartup() >= wait.at - 1e-6;
    case RoutineWait::Kind::Frame: return Time::frameCount() >= wait.at;
    case RoutineWait::Kind::Until: return wait.predicate();
    case RoutineWait::Kind::While: return !wait.predicate();
    case RoutineWait::Kind::Child: return false;
  }
  return true;
}

// Returns true while the routine has more to do. The innermost child advances first; once it
// finishes, its frame is destroyed and the parent resumes in the same call.
bool AdvanceRoutine(Routine::Handle h) {
  if (h.done()) return false;
  auto& p = h.promise();
  if (p.wait.kind == RoutineWait::Kind::Child) {
    if (p.child && AdvanceRoutine(p.child)) return true;
    if (p.child) p.child.destroy();
    p.child = {};
  } else if (!RoutineWaitIsOver(p.wait)) {
    return true;
  }
  // Cleared before resuming, because the routine may store its next wait while it runs.
  p.wait = RoutineWait{};
  h.resume();
  return !h.done();
}

void DestroyRoutine(Routine::Handle h) {
  if (!h) return;
  if (h.promise().child) DestroyRoutine(h.promise().child);
  h.destroy();
}

}  // namespace vz
