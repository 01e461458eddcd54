/*
 * Carries a tween through its delay, its start, its eased values and its end. Advance is the
 * per-frame entry and hands over to Finish once the last loop is played; Kill ends a tween early,
 * through the same Finish or with onKill alone. Callbacks may kill the tween, so `active` is
 * tested again before further loops or completion. The Tween handle reaches this state through a
 * weak pointer.
 */
#include "platform/motion/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace detail {
namespace {

// Frame times are floats summed in double: 60 frames of 1/60 s may land a hair short of
// one second, which must still count as one second.
constexpr double kTimeEpsilon = 1e-5;

// A copy, so a callback that replaces itself (OnComplete inside OnComplete) is safe.
void Fire(const std::function<void()>& fn) {
  if (!fn) return;
  std::function<void()> call = fn;
  call();
}

}  // namespace

// The flag is set before the callback, so a Kill(true) from onStart goes straight to Finish
// instead of starting twice.
void TweenCore::Start() {
  started_ = true;
  CaptureStart();
  Fire(onStart);
}

float TweenCore::EasedAt(int loopIndex, double localTime) const {
  double p = duration > kTimeEpsilon ? localTime / duration : 1.0;
  p = std::clamp(p, 0.0, 1.0);
  // Odd loops run backwards: with Yoyo and 2 loops, the last is loop 1, whose full time gives p =
  // 0.
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) p = 1.0 - p;
  return vz::Evaluate(ease, static_cast<float>(p), easeParams);
}

void TweenCore::Finish(int lastLoop) {
  if (TargetGone()) {
    active = false;
    return;
  }
  Apply(EasedAt(lastLoop, duration));
  Fire(onUpdate);
  // Catches up on the steps still owed: a 3-loop tween completed during its first loop reports
  // three.
  while (active && completedLoops_ < lastLoop + 1) {
    ++completedLoops_;
    Fire(onStepComplete);
  }
  if (!active) return;
  // Cleared before the last callbacks, so a Kill from within them returns at once and neither runs
  // twice.
  active = false;
  Fire(onComplete);
  Fire(onKill);
}

void TweenCore::Advance(float dt) {
  if (!active || !playing) return;
  if (TargetGone()) {
    active = false;
    return;
  }
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay - kTimeEpsilon) return;
    // With a delay of 0.2 and two frames of 0.15, the second leaves 0.1 to play.
    dt = static_cast<float>(std::max(0.0, delayElapsed_ - delay));  // the rest plays the tween
    delayElapsed_ = delay;
  }
  if (!started_) {
    Start();
    if (!active || TargetGone()) return;
  }
  position_ += dt;
  // Ends after one loop whatever `loops` holds, and keeps zero out of the divisions below.
  if (duration <= kTimeEpsilon) {
    Finish(0);
    return;
  }
  if (loops >= 0 && position_ >= static_cast<double>(duration) * loops - kTimeEpsilon) {
    Finish(loops - 1);
    return;
  }
  // With duration 0.5, position 1.2 is loop 2 at local time 0.2. A long frame can cross several
  // loops, hence the catch-up below.
  int loop = static_cast<int>(std::floor(position_ / duration));
  Apply(EasedAt(loop, position_ - static_cast<double>(loop) * duration));
  Fire(onUpdate);
  while (active && completedLoops_ < loop) {
    ++completedLoops_;
    Fire(onStepComplete);
  }
}

void TweenCore::Kill(bool complete) {
  if (!active) return;
  if (TargetGone()) {
    active = false;
    return;
  }
  if (complete) {
    if (!started_) Start();
    if (!active) return;
    // An endless tween has no last loop, so it completes the one it is in.
    int last =
        loops >= 0 ? loops - 1 : (duration > kTimeEpsilon ? static_cast<int>(std::floor(position_ / duration)) : 0);
    Finish(last);
    return;
  }
  active = false;
  Fire(onKill);
}

}  // namespace detail

std::shared_ptr<detail::TweenCore> Tween::Core() const {
  auto core = core_.lock();
  return core && core->active ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Core()) c->ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  if (auto c = Core()) {
    c->ease = ease;
    c->easeParams.overshoot = overshootOrAmplitude;
    c->easeParams.amplitude = overshootOrAmplitude;
    c->easeParams.flashes = static_cast<int>(std::lround(overshootOrAmplitude));
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  SetEase(ease, amplitude);
  if (auto c = Core()) c->easeParams.period = period;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = Core()) c->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Core()) {
    // Any negative count becomes -1, and 0 becomes 1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto c = Core()) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto c = Core()) c->target = target.life();
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto c = Core()) c->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = Core()) c->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = Core()) c->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = Core()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto c = Core()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto c = Core()) c->Kill(complete);
}

void Tween::Pause() {
  if (auto c = Core()) c->playing = false;
}

void Tween::Play() {
  if (auto c = Core()) c->playing = true;
}

bool Tween::IsActive() const { return Core() != nullptr && !Core()->TargetGone(); }

bool Tween::IsPlaying() const {
  auto c = Core();
  return c && c->playing && !c->TargetGone();
}

float Tween::Elapsed() const {
  // Skips the active check, so a finished tween's time stays readable until its core is freed.
  auto c = core_.lock();
  return c ? static_cast<float>(c->elapsed()) : 0.0f;
}

int Tween::CompletedLoops() const {
  auto c = core_.lock();
  return c ? c->completedLoops() : 0;
}

}  // namespace vz
