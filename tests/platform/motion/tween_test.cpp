/*
 * Runs tweens through real engine frames and checks the value, the callbacks and the handle at
 * chosen frames. Most tests start a tween on the fixture's float or on an object's transform,
 * advance with Frames and compare; sixty frames make one second at time scale 1. Tests that loop
 * over cases first clear the running tweens and reset the clock, so that frame counts start afresh
 * and no callback from an earlier case runs on.
 */
#include <string>
#include <vector>

#include "motion_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/motion/tween/tween.h"
#include "platform/motion/tween/tweens.h"
#include "platform/time/time.h"

using namespace vz;

namespace {

class Tweening : public MotionTest {
 protected:
  float value = 0.0f;
  // Getter and setter work on the fixture's own field, so a test can change the value behind the
  // tween's back and see whether the tween picks it up.
  Tween ValueTo(float end, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

struct ClockCase {
  const char* name;
  float timeScale;
  bool unscaled;
  float atFrame30;
  int completesAtFrame;  // -1: still running after 200 frames
};

TEST_F(Tweening, TimingFollowsTheChosenClockUnderTimeScales) {
  // At scale 0.6, 30 frames are 0.5 s of real time and 0.3 s of scaled time, and one scaled second
  // takes 60 / 0.6 = 100 frames. The unscaled rows ignore the scale, even at 0.
  const ClockCase cases[] = {
      {"scaled at 1", 1.0f, false, 0.5f, 60},    {"scaled at 0.6", 0.6f, false, 0.3f, 100},
      {"scaled at 0", 0.0f, false, 0.0f, -1},    {"unscaled at 1", 1.0f, true, 0.5f, 60},
      {"unscaled at 0.6", 0.6f, true, 0.5f, 60}, {"unscaled at 0", 0.0f, true, 0.5f, 60},
  };
  for (const ClockCase& c : cases) {
    // The scale 0 case leaves its tween running, and its callback refers to a completedAt that
    // ended with that pass of the loop. Clearing before more frames run keeps it from being
    // called.
    Tweens::Clear();
    // Restarts the frame count, so completedAt counts from the start of this case.
    Time::Reset();
    Time::set_timeScale(c.timeScale);
    value = 0.0f;
    int completedAt = -1;
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.unscaled).OnComplete([&] {
      completedAt = Time::frameCount();
    });
    Frames(30);
    EXPECT_NEAR(value, c.atFrame30, 1e-4f) << c.name;
    Frames(170);
    EXPECT_EQ(completedAt, c.completesAtFrame) << c.name;
    // A case that never completes has to stand at its start, not merely short of the end.
    EXPECT_NEAR(value, c.completesAtFrame > 0 ? 1.0f : 0.0f, 1e-6f) << c.name;
  }
}

TEST_F(Tweening, EasesShapeTheValueAtChosenTimes) {
  struct Case {
    Ease ease;
    bool named;  // false: no SetEase, the default ease
    float atHalf;
  };
  // The first row never calls SetEase: reaching 7.5 halfway shows that the default is OutQuad.
  // OutBack is past the end value at that point, which is its overshoot.
  const Case cases[] = {
      {Ease::OutQuad, false, 0.75f * 10}, {Ease::Linear, true, 5.0f},        {Ease::InQuad, true, 2.5f},
      {Ease::OutBack, true, 10.876975f},  {Ease::OutBounce, true, 7.65625f}, {Ease::InOutSine, true, 5.0f},
  };
  for (const Case& c : cases) {
    Tweens::Clear();
    Time::Reset();
    value = 0.0f;
    Tween t = ValueTo(10.0f, 2.0f);
    if (c.named) t.SetEase(c.ease);
    // Half of the two second tween.
    Frames(60);
    EXPECT_NEAR(value, c.atHalf, 1e-3f) << EaseName(c.ease);
  }
}

TEST_F(Tweening, DelayWaitsAndTheStartIsReadWhenItEnds) {
  value = 0.0f;
  Tween t = ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(15);
  value = 4.0f;  // moved during the delay: the tween starts from here
  // Completes the 30 frame delay; the tween has read its start of 4 but has not moved yet.
  Frames(15);
  EXPECT_FLOAT_EQ(value, 4.0f);
  Frames(30);
  // Halfway from 4 to 10. A start read when the tween was made would give 5 instead.
  EXPECT_NEAR(value, 7.0f, 1e-3f);
  Frames(30);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(Tweening, KillStopsWhereItStandsAndKillWithCompletionJumpsToTheEnd) {
  struct Case {
    bool complete;
    float expected;
    int completions;
  };
  for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
    Tweens::Clear();
    Time::Reset();
    value = 0.0f;
    int completions = 0, kills = 0;
    Tween t = ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Frames(30);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // A tween still alive after the kill would go on writing the value in these frames.
    Frames(60);
    EXPECT_NEAR(value, c.expected, 1e-3f) << "complete=" << c.complete;
    EXPECT_EQ(completions, c.completions) << "complete=" << c.complete;
    // The kill callback runs once in either case, with or without completion.
    EXPECT_EQ(kills, 1);
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(Tweening, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    float at90, atEnd;
  };
  for (Case c : {Case{LoopType::Yoyo, 0.5f, 0.0f}, Case{LoopType::Restart, 0.5f, 1.0f}}) {
    Tweens::Clear();
    Time::Reset();
    value = 0.0f;
    int steps = 0;
    bool done = false;
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      done = true;
    });
    Frames(45);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    Frames(45);
    // One and a half loops in, both types stand at 0.5, one going down and the other up; only the
    // end value tells them apart.
    EXPECT_NEAR(value, c.at90, 1e-3f);
    EXPECT_EQ(steps, 1);
    // Frame 120 ends the second loop: yoyo is back at 0, restart is at 1.
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, c.atEnd);
  }
}

TEST_F(Tweening, InfiniteYoyoRunsUntilKilled) {
  value = 0.0f;
  Tween t = ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(600 + 15);  // 20 full loops and a quarter of a second
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(t.CompletedLoops(), 20);
  // After an even number of loops the yoyo is on its way up, 0.25 s into a 0.5 s loop.
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  Frames(15);  // at the top of an odd loop
  EXPECT_NEAR(value, 1.0f, 1e-3f);
  t.Kill();
  Frames(10);
  EXPECT_NEAR(value, 1.0f, 1e-3f);
}

TEST_F(Tweening, CallbacksRunInOrder) {
  std::vector<std::string> calls;
  ValueTo(1.0f, 0.1f)
      .SetDelay(0.05f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  Frames(2);
  EXPECT_TRUE(calls.empty());  // still in its delay
  Frames(20);
  // Taking the last four entries below needs at least that many, so a shorter list must stop the
  // test here.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls.front(), "start");
  std::vector<std::string> tail(calls.end() - 4, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"update", "step", "complete", "kill"}));
  // The delay takes 3 frames and the tween 6. The frame that ends the delay already counts as an
  // update, at progress 0, which makes seven.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 7);  // frames 3 (delay over) to 9
}

TEST_F(Tweening, ADestroyedTargetEndsTheTweenSilently) {
  GameObject* go = nullptr;
  {
    BuildScope scope;
    go = &CreateGameObject("pop");
  }
  int calls = 0;
  // All three callbacks raise the same counter, so a completion or kill callback on destruction
  // would show as an extra count.
  Tween t = DOScale(go->transform(), 2.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
    ++calls;
  });
  Frames(10);
  int before = calls;
  Destroy(go);
  Frames(1);  // destroyed at the end of this frame
  Frames(60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls, before + 1);  // the update of the frame it was destroyed in, nothing after
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, KillByTargetAndKillAll) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  {
    BuildScope scope;
    a = &CreateGameObject("a");
    b = &CreateGameObject("b");
  }
  DOMove(a->transform(), Vector3(1, 0, 0), 1.0f);
  DOScale(a->transform(), 3.0f, 1.0f);
  DOMove(b->transform(), Vector3(0, 5, 0), 1.0f);
  ValueTo(1.0f, 1.0f);
  Frames(1);
  EXPECT_TRUE(Tweens::IsTweening(a->transform()));
  EXPECT_TRUE(Tweens::IsTweening(*a));  // an object stands for its transform
  // Both of a's tweens go, the move and the scale; b's is untouched.
  EXPECT_EQ(Tweens::Kill(*a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a->transform()));
  EXPECT_TRUE(Tweens::IsTweening(b->transform()));
  // Left are b's move and the fixture's value tween. Passing true completes them, so each jumps to
  // its end value instead of stopping where it was.
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(b->transform().position(), Vector3(0, 5, 0));
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, DelayedCallsRunOnTheirClock) {
  struct Case {
    float timeScale;
    bool unscaled;
    int frame;
  };
  // One scaled second at 0.6 takes 100 frames; on the unscaled clock the call fires at frame 60
  // even with time stopped.
  for (Case c : {Case{1.0f, false, 60}, Case{0.6f, false, 100}, Case{0.6f, true, 60}, Case{0.0f, true, 60}}) {
    Tweens::Clear();
    Time::Reset();
    Time::set_timeScale(c.timeScale);
    int firedAt = -1;
    Tweens::DelayedCall(
        1.0f, [&] { firedAt = Time::frameCount(); }, c.unscaled);
    Tween cancelled = Tweens::DelayedCall(0.5f, [&] { firedAt = -100; });
    cancelled.Kill();
    // Long enough for the slowest case, which fires at frame 100.
    Frames(150);
    EXPECT_EQ(firedAt, c.frame) << "scale " << c.timeScale << " unscaled " << c.unscaled;
  }
}

TEST_F(Tweening, IntegersStepInWholeNumbers) {
  int points = 0;
  std::vector<int> seen;
  Tween::To([&] { return points; }, [&](int p) { points = p; }, 100, 1.5f).SetEase(Ease::Linear).OnUpdate([&] {
    seen.push_back(points);
  });
  Frames(45);
  // 45 frames are 0.75 s, half of the 1.5 s.
  EXPECT_EQ(points, 50);
  Frames(45);
  EXPECT_EQ(points, 100);
  // Equal neighbours are allowed, but rounding must not make the number step back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// A tween made inside a frame starts there without advancing, so its length counts
// from the frame it was made in; one made by a completion starts at once.
struct Puncher : Component {
  Tween grow;
  int madeAt = -1, grownAt = -1, shrunkAt = -1;
  void Update() override {
    // Update runs each frame; this guard makes the tween only once.
    if (madeAt >= 0) return;
    madeAt = Time::frameCount();
    grow = DOScale(transform(), 2.0f, 0.5f).OnComplete([this] {
      grownAt = Time::frameCount();
      // Made inside the first tween's completion, so its 30 frames count from frame 31 and end on
      // 61.
      DOScale(transform(), 1.0f, 0.5f).OnComplete([this] { shrunkAt = Time::frameCount(); });
    });
  }
};

TEST_F(Tweening, TweensMadeDuringAFrameCountFromThatFrame) {
  Puncher* p = nullptr;
  {
    BuildScope scope;
    p = &CreateGameObject("stick").AddComponent<Puncher>();
  }
  Frames(100);
  // 0.5 s is 30 frames: made on frame 1, grown on 31, shrunk on 61.
  EXPECT_EQ(p->madeAt, 1);
  EXPECT_EQ(p->grownAt, 31);
  EXPECT_EQ(p->shrunkAt, 61);
  EXPECT_EQ(p->transform().localScale(), Vector3(1.0f));
}

TEST_F(Tweening, AKilledTweenHandsOverFromWhereItStood) {
  GameObject* go = nullptr;
  {
    BuildScope scope;
    go = &CreateGameObject("hammer");
  }
  Transform& t = go->transform();
  Tween first = DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  first.Kill();
  EXPECT_NEAR(t.localScale().x, 2.0f, 1e-3f);
  // Starts from the current scale of 2, so halfway to 0 is 1. Starting from the first tween's end
  // of 3 would give 1.5.
  DOScale(t, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-3f);
}

TEST_F(Tweening, ShortcutsMoveTheRightProperty) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  {
    BuildScope scope;
    parent = &CreateGameObject("parent");
    child = &CreateGameObject("child", &parent->transform());
  }
  parent->transform().set_position(Vector3(10, 0, 0));
  // Three tweens run at once, two of them on the parent. Each must change its own property and
  // leave the others alone.
  DOLocalMoveY(child->transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
  DOMoveZ(parent->transform(), 2.0f, 1.0f).SetEase(Ease::Linear);
  DORotate(parent->transform(), Vector3(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(child->transform().localPosition().y, 2.0f, 1e-3f);
  // The move along z must keep the x that was set before it started.
  EXPECT_NEAR(parent->transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(parent->transform().position().z, 1.0f, 1e-3f);
  EXPECT_NEAR(parent->transform().eulerAngles().y, 45.0f, 0.05f);
}

// DOFade needs no more of its target than color() and set_color().
struct Fader {
  Color c{0.2f, 0.4f, 0.6f, 1.0f};
  Color color() const { return c; }
  void set_color(const Color& v) { c = v; }
};

TEST_F(Tweening, FadeMovesOnlyTheAlpha) {
  Fader f;
  DOFade(f, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  f.c.r = 0.9f;  // another writer between steps keeps its channel
  Frames(15);
  // After 45 of 60 frames a quarter of the alpha is left. Red stays at 0.9 because each step takes
  // the current colour and replaces its alpha; writing back a colour saved at the start would
  // return red to 0.2.
  EXPECT_NEAR(f.c.a, 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(f.c.r, 0.9f);
  EXPECT_FLOAT_EQ(f.c.g, 0.4f);
}

TEST_F(Tweening, ZeroLengthTweensReachTheirEndAtTheNextUpdate) {
  value = 0.0f;
  bool done = false;
  ValueTo(1.0f, 0.0f).OnComplete([&] { done = true; });
  // Making the tween writes nothing, even with no duration; the value changes in the next frame's
  // update.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(Tweening, ABadDurationIsLoggedAndTakenAsZero) {
  SetLogCapture(true);
  value = 0.0f;
  ValueTo(3.0f, -2.0f);
  // Read before a frame has run: the error is logged when the tween is made.
  std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("duration"), std::string::npos);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(Tweening, APausedTweenHoldsAndResumes) {
  value = 0.0f;
  Tween t = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  t.Pause();
  Frames(30);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  t.Play();
  Frames(15);
  // Only the 15 + 15 running frames count. Had the paused 30 counted too, the value would be 1.
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

}  // namespace
