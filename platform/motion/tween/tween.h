#pragma once
// A tween moves a value from where it stands to an end value over a duration, along an
// ease, and is updated once per frame after the timed routines (the Tweens hook).
//
//   Tween t = Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//                 .SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo)
//                 .SetUpdate(true).OnUpdate(fn).OnComplete(fn).SetTarget(*this);
//
// Timing: the start value is read when the delay is over. A tween made during a frame
// starts in that frame's update without advancing; from the next frame on it advances
// by the frame time (scaled, or real with SetUpdate(true)). A tween whose target object
// is destroyed ends silently: no callback runs and its setter is never called again.
// The handle is weak: a finished or killed tween reads as inactive.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/motion/tween/ease.h"
#include "platform/motion/tween/tween_value.h"

namespace vz {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  EaseParams easeParams;
  bool unscaled = false;
  std::shared_ptr<LifeToken> target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool active = true;
  bool playing = true;
  int createdFrame = 0;

  bool TargetGone() const { return target && !target->target; }
  // One frame of `dt` seconds on the tween's own clock.
  void Advance(float dt);
  // Stops now; with `complete` it first jumps to its end and runs its completion.
  void Kill(bool complete);
  double elapsed() const { return position_; }
  int completedLoops() const { return completedLoops_; }

 protected:
  virtual void CaptureStart() {}
  virtual void Apply(float eased) { (void)eased; }

 private:
  void Start();
  float EasedAt(int loopIndex, double localTime) const;
  void Finish(int lastLoop);

  bool started_ = false;
  double delayElapsed_ = 0;
  double position_ = 0;  // seconds played since the delay ended
  int completedLoops_ = 0;
};

template <class T, class Get, class Set>
class ValueTween final : public TweenCore {
 public:
  ValueTween(Get get, Set set, T end) : get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}

 protected:
  void CaptureStart() override { start_ = static_cast<T>(get_()); }
  void Apply(float eased) override { set_(TweenValue<T>::At(start_, end_, eased)); }

 private:
  Get get_;
  Set set_;
  T start_{};
  T end_;
};

void Register(const std::shared_ptr<TweenCore>& core, float duration);

}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Tweens what `getter` returns (float, int, Vector2/3/4, Quaternion, Color) to `end`.
  template <class Get, class Set, class End>
  static Tween To(Get getter, Set setter, const End& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Get&>>;
    static_assert(Tweenable<T>, "no TweenValue for this type");
    auto core =
        std::make_shared<detail::ValueTween<T, Get, Set>>(std::move(getter), std::move(setter), static_cast<T>(end));
    detail::Register(core, duration);
    return Tween(core);
  }

  // Settings; on an inactive handle they do nothing.
  Tween& SetEase(Ease ease);
  // Back: the overshoot; Elastic: the amplitude; Flash: the number of sweeps.
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetTarget(const Object& target);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Where it stands, or (complete) at its end with its completion callbacks.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  float Elapsed() const;  // seconds played since the delay, over all loops
  int CompletedLoops() const;

 private:
  std::shared_ptr<detail::TweenCore> Core() const;
  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace vz
