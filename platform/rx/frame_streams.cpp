/*
 * Turns two frame loop phases into streams. Each clock is a subject created on first use, together
 * with the hook that feeds it, and then shared by every later caller. The owner-bound streams put
 * a life and activity check on top of the same clocks.
 */
#include "platform/rx/frame_streams.h"

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/rx/subject.h"

namespace vz::rx {
namespace {

using Clock = Subject<Unit>;

std::shared_ptr<Clock> Tick(FramePhase phase, const char* name) {
  auto clock = std::make_shared<Clock>();
  FrameLoop::AddHook(phase, name, [clock] {
    Unit u;
    clock->OnNext(u);
  });
  return clock;
}

const std::shared_ptr<Clock>& FrameClock() {
  static std::shared_ptr<Clock> clock = Tick(FramePhase::AfterUpdate, "rx.update");
  return clock;
}

const std::shared_ptr<Clock>& StepClock() {
  static std::shared_ptr<Clock> clock = [] {
    physics::Initialize();  // the physics step's hook comes first in the phase
    return Tick(FramePhase::PhysicsStep, "rx.fixed");
  }();
  return clock;
}

Observable<Unit> WhileActive(Observable<Unit> clock, Component& owner) {
  std::shared_ptr<LifeToken> token = owner.life();
  Component* c = &owner;
  // The token is tested first: c is a plain pointer and may be followed only while the owner
  // lives.
  Observable<Unit> active =
      clock.Filter([token, c](Unit&) { return token->target && c->gameObject().activeInHierarchy(); });
  return Observable<Unit>([active, token](Observable<Unit>::Next next, Observable<Unit>::Done done) {
    if (!token->target) return Subscription::Disposed();
    // The filter alone would only silence a dead owner's handler; adding the token makes the link
    // dead, so the clock's subject can drop the entry.
    return active.Subscribe(std::move(next), std::move(done)).AddTo(token);
  });
}

}  // namespace

Observable<Unit> EveryUpdate() { return StreamOf<Unit>(FrameClock()); }
Observable<Unit> EveryFixedUpdate() { return StreamOf<Unit>(StepClock()); }
Observable<Unit> Updates(Component& owner) { return WhileActive(EveryUpdate(), owner); }
Observable<Unit> FixedUpdates(Component& owner) { return WhileActive(EveryFixedUpdate(), owner); }

}  // namespace vz::rx
