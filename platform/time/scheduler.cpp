/*
 * Keeps two lists, coroutines waiting to continue and calls waiting for their due time, and walks
 * both in Tick. Start runs a coroutine to its first wait at once, and Tick carries it on from
 * there. Stopping and cancelling set a flag first; the entry itself is removed by Collect, or at
 * the end of Tick for calls. That lets running code stop itself or others without shifting a list
 * that is being walked.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/time/time.h"

namespace vz::scheduler {
namespace {

struct Running {
  RoutineId id;
  std::shared_ptr<LifeToken> owner;
  // Only compared, never dereferenced; whether the owner still exists is asked of the token.
  const Component* ownerPtr;
  Routine::Handle handle;
  bool stopped = false;
};

struct Delayed {
  std::shared_ptr<LifeToken> owner;
  const Component* ownerPtr;
  OperationKey key;
  std::function<void()> call;
  double due;
  float interval;  // < 0: once
  bool cancelled = false;
};

struct State {
  std::vector<Running> routines;
  std::vector<Delayed> delayed;
  unsigned long long nextId = 1;
  // Routines being resumed right now: their frames must not be destroyed under them.
  std::vector<Routine::Handle> resuming;
  bool ticking = false;  // the pass collects once at its end, so indices stay put
};

State& S() {
  static State s;
  return s;
}

bool IsResuming(Routine::Handle h) {
  auto& r = S().resuming;
  return std::find(r.begin(), r.end(), h) != r.end();
}

void Resume(Running& run) {
  // Used as a stack: the resumed body may call Start, which pushes its own handle and pops it
  // before control returns here.
  S().resuming.push_back(run.handle);
  bool alive = AdvanceRoutine(run.handle);
  S().resuming.pop_back();
  if (!alive) run.stopped = true;
}

void Collect() {
  if (S().ticking) return;
  auto& routines = S().routines;
  std::erase_if(routines, [](Running& r) {
    // A routine that stops itself is still executing in this frame, so it stays listed until a
    // later Collect.
    if (!r.stopped || IsResuming(r.handle)) return false;
    DestroyRoutine(r.handle);
    return true;
  });
}

}  // namespace

RoutineId Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  State& s = S();
  // The list takes over the coroutine frame here; Collect or Clear destroys it, no longer the
  // Routine object.
  Running run{RoutineId{s.nextId++}, owner.life(), &owner, routine.Release()};
  s.routines.push_back(run);
  // Run to the first wait now, as a started routine does; look it up again afterwards
  // because the body may start other routines and grow the list.
  RoutineId id = run.id;
  s.resuming.push_back(run.handle);
  run.handle.resume();
  s.resuming.pop_back();
  if (run.handle.done()) {
    for (Running& r : s.routines) {
      if (r.id.value == id.value) r.stopped = true;
    }
    Collect();
  }
  return id;
}

void Stop(RoutineId id) {
  for (Running& r : S().routines) {
    if (r.id.value == id.value) r.stopped = true;
  }
  Collect();
}

void StopAll(const Component& owner) {
  for (Running& r : S().routines) {
    if (r.ownerPtr == &owner) r.stopped = true;
  }
  Collect();
}

int RunningCount(const Component& owner) {
  int n = 0;
  for (const Running& r : S().routines) n += (r.ownerPtr == &owner && !r.stopped) ? 1 : 0;
  return n;
}

void AddInvoke(Component& owner, OperationKey key, std::function<void()> call, float delay, float interval) {
  S().delayed.push_back(Delayed{owner.life(), &owner, key, std::move(call),
                                static_cast<double>(Time::time()) + std::max(0.0f, delay), interval});
}

void CancelInvokes(const Component& owner, const OperationKey* key) {
  for (Delayed& d : S().delayed) {
    if (d.ownerPtr == &owner && (!key || d.key == *key)) d.cancelled = true;
  }
}

bool IsInvoking(const Component& owner, const OperationKey& key) {
  for (const Delayed& d : S().delayed) {
    if (d.ownerPtr == &owner && d.key == key && !d.cancelled) return true;
  }
  return false;
}

void Tick() {
  State& s = S();
  s.ticking = true;
  // Routines started during this pass wait for the next frame.
  std::size_t count = s.routines.size();
  for (std::size_t i = 0; i < count && i < s.routines.size(); ++i) {
    if (s.routines[i].stopped) continue;
    if (!s.routines[i].owner->target) {
      s.routines[i].stopped = true;
      continue;
    }
    Running run = s.routines[i];  // the vector may grow while it runs
    Resume(run);
    // Resume marked only the local copy, so the flag is carried to the listed entry by id.
    if (run.stopped) {
      for (Running& r : s.routines) {
        if (r.id.value == run.id.value) r.stopped = true;
      }
    }
  }
  s.ticking = false;
  Collect();

  double now = Time::time();
  std::size_t calls = s.delayed.size();
  for (std::size_t i = 0; i < calls && i < s.delayed.size(); ++i) {
    if (s.delayed[i].cancelled || !s.delayed[i].owner->target) {
      s.delayed[i].cancelled = true;
      continue;
    }
    if (now + 1e-6 < s.delayed[i].due) continue;
    // Copied because the call may add another and move the vector's storage. The entry is updated
    // before the call runs, so a one-shot call already counts as finished if it asks IsInvoking.
    std::function<void()> call = s.delayed[i].call;
    if (s.delayed[i].interval < 0) {
      s.delayed[i].cancelled = true;
    } else {
      // Counts from the previous due time, not from now, so lateness does not add up: due 2.0 with
      // interval 0.5, run at 2.1, is next due at 2.5. The floor keeps an interval of 0 moving
      // forward. A call runs at most once per pass, even when several intervals have gone by.
      s.delayed[i].due += std::max(s.delayed[i].interval, 1e-4f);
    }
    call();
  }
  std::erase_if(s.delayed, [](const Delayed& d) { return d.cancelled; });
}

void Clear() {
  for (Running& r : S().routines) {
    if (!IsResuming(r.handle)) DestroyRoutine(r.handle);
  }
  S().routines.clear();
  S().delayed.clear();
}

}  // namespace vz::scheduler
