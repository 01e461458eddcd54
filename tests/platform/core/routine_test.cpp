/*
 * Checks when coroutines and delayed calls resume, and what stops them. A Timer component supplies
 * the routines and notes the frame number in which one resumed or a call fired; the tests step
 * frames by hand and compare those numbers. Frames last 1/60 s, so expected frames follow from the
 * wait and the time scale.
 */
#include <functional>

#include "platform/core/game_object.h"
#include "platform/time/routine.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

struct Timer : Component {
  // Here and in invokedAtFrame, -1 means it has not happened, which the cases at time scale 0
  // expect.
  int resumedAtFrame = -1;
  int invokedAtFrame = -1;
  int steps = 0;
  Routine WaitScaled(float s) {
    co_await seconds(s);
    resumedAtFrame = Time::frameCount();
  }
  Routine WaitReal(float s) {
    co_await realtime(s);
    resumedAtFrame = Time::frameCount();
  }
  Routine Loop() {
    for (;;) {
      ++steps;
      co_await next_frame();
    }
  }
  Routine Outer() {
    co_await Inner();
    resumedAtFrame = Time::frameCount();
  }
  Routine Inner() { co_await seconds(0.5f); }
  void Fire() { invokedAtFrame = Time::frameCount(); }
};

class Routines : public test_support::EngineTest {
 protected:
  Timer& MakeTimer() {
    GameObject& go = CreateGameObject("timer");
    return go.AddComponent<Timer>();
  }
};

struct TimingCase {
  const char* name;
  float scale;
  bool real;
  int expectedFrame;  // -1: never within the test's 200 frames
};

TEST_F(Routines, WaitsFollowTheirClockUnderTimeScales) {
  // One second is 60 frames at scale 1. At 0.6 a scaled wait needs 1 / 0.6 = 1.67 s, or 100
  // frames, and at 0 it never ends; a real wait takes 60 frames at any scale.
  const TimingCase cases[] = {
      {"scaled at 1", 1.0f, false, 60}, {"scaled at 0.6", 0.6f, false, 100}, {"scaled at 0", 0.0f, false, -1},
      {"real at 1", 1.0f, true, 60},    {"real at 0.6", 0.6f, true, 60},     {"real at 0", 0.0f, true, 60},
  };
  for (const TimingCase& c : cases) {
    // Resetting the world and the clock makes each case count from frame 0; otherwise the expected
    // frames would shift by the 200 already run.
    World::Reset();
    Time::Reset();
    Time::set_timeScale(c.scale);
    Timer& t = MakeTimer();
    t.StartCoroutine(c.real ? t.WaitReal(1.0f) : t.WaitScaled(1.0f));
    Frames(200);
    EXPECT_EQ(t.resumedAtFrame, c.expectedFrame) << c.name;
  }
}

TEST_F(Routines, DelayedCallsRunInScaledTimeAndCanBeCancelled) {
  const TimingCase cases[] = {{"at 1", 1.0f, false, 60}, {"at 0.6", 0.6f, false, 100}, {"at 0", 0.0f, false, -1}};
  for (const TimingCase& c : cases) {
    World::Reset();
    Time::Reset();
    Time::set_timeScale(c.scale);
    Timer& t = MakeTimer();
    t.Invoke(&Timer::Fire, 1.0f);
    EXPECT_TRUE(t.IsInvoking(&Timer::Fire));
    Frames(200);
    EXPECT_EQ(t.invokedAtFrame, c.expectedFrame) << c.name;
  }
  Timer& t = MakeTimer();
  t.Invoke(&Timer::Fire, 0.5f);
  Frames(10);
  t.CancelInvoke(&Timer::Fire);
  Frames(60);
  EXPECT_EQ(t.invokedAtFrame, -1);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesButNotItsDelayedCalls) {
  Timer& t = MakeTimer();
  t.StartCoroutine(t.Loop());
  t.Invoke(&Timer::Fire, 0.5f);
  Frames(5);
  int before = t.steps;
  t.gameObject().SetActive(false);
  // The call is due after 0.5 s, or 30 frames, so it falls well inside these 60 frames while the
  // object is inactive.
  Frames(60);
  EXPECT_EQ(t.steps, before);
  EXPECT_GT(t.invokedAtFrame, 0);
  t.gameObject().SetActive(true);
  Frames(5);
  EXPECT_EQ(t.steps, before);  // a stopped routine does not come back
}

TEST_F(Routines, DestroyedOwnerEndsRoutinesAndCalls) {
  Timer& t = MakeTimer();
  Ref<Timer> ref(&t);
  t.StartCoroutine(t.Loop());
  t.Invoke(&Timer::Fire, 1.0f);
  Destroy(&t.gameObject());
  // The call was due at frame 60; running to 100 goes past the moment it would have fired on a
  // destroyed Timer.
  Frames(100);
  EXPECT_FALSE(ref);
}

TEST_F(Routines, AwaitingARoutineWaitsForItsEnd) {
  Timer& t = MakeTimer();
  t.StartCoroutine(t.Outer());
  Frames(60);
  // Outer has no wait of its own: the 30 frames are the 0.5 s that Inner waits.
  EXPECT_EQ(t.resumedAtFrame, 30);
}

TEST_F(Routines, StartedRoutineRunsToItsFirstWaitAtOnce) {
  Timer& t = MakeTimer();
  t.StartCoroutine(t.Loop());
  EXPECT_EQ(t.steps, 1);
  Frames(3);
  // One step ran inside StartCoroutine and one in each of the three frames: 1 + 3 = 4.
  EXPECT_EQ(t.steps, 4);
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
  Timer& t = MakeTimer();
  t.gameObject().SetActive(false);
  // Calling Loop only creates the routine. Its body runs when it is started, so a refused start
  // leaves steps at 0.
  EXPECT_FALSE(t.StartCoroutine(t.Loop()).valid());
  EXPECT_EQ(t.steps, 0);
}

}  // namespace
