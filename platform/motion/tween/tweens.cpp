/*
 * Keeps the running tweens in one registry and advances them once per frame from a hook. Register
 * adds each new tween and installs the hook; Update then advances the list and drops whatever has
 * ended. Callbacks may add or kill tweens in the middle of a pass, so entries are only marked
 * inactive there and erased after it.
 */
#include "platform/motion/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct Registry {
  std::vector<std::shared_ptr<detail::TweenCore>> tweens;  // creation order
  bool installed = false;
  bool updating = false;
};

Registry& R() {
  // Built on first call, so it is ready even for code that runs during static initialisation.
  static Registry r;
  return r;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "tweens", [] { Tweens::Clear(); });

void DropInactive() {
  // Erasing now would shift the entries under Update's index and skip some.
  if (R().updating) return;  // the running update compacts when it ends
  std::erase_if(R().tweens, [](const auto& t) { return !t->active; });
}

float FrameTimeFor(const detail::TweenCore& t, int frame) {
  if (t.createdFrame == frame) return 0.0f;
  return t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

template <class Pick>
int KillWhere(bool complete, Pick pick) {
  // The copy also bounds the work: a tween added by a callback is not in it and survives this
  // kill.
  std::vector<std::shared_ptr<detail::TweenCore>> snapshot = R().tweens;  // callbacks may add
  int n = 0;
  for (const auto& t : snapshot) {
    // An earlier callback in this loop may have ended the tween already; it is then not counted.
    if (!t->active || !pick(*t)) continue;
    t->Kill(complete);
    ++n;
  }
  DropInactive();
  return n;
}

// A game object stands for itself and its transform, which the shortcuts target.
struct TargetMatch {
  const LifeToken* self;
  const LifeToken* transform = nullptr;
  explicit TargetMatch(const Object& target) : self(target.life().get()) {
    if (auto* go = dynamic_cast<const GameObject*>(&target)) transform = go->transform().life().get();
  }
  bool operator()(const detail::TweenCore& t) const {
    // The null test comes first, or a tween without a target would match a null `transform`.
    return t.target && (t.target.get() == self || t.target.get() == transform);
  }
};

}  // namespace

namespace detail {

void Register(const std::shared_ptr<TweenCore>& core, float duration) {
  if (!std::isfinite(duration) || duration < 0.0f) {
    LogError("Tween: duration " + std::to_string(duration) + " is not a time; using 0");
    duration = 0.0f;
  }
  core->duration = duration;
  core->createdFrame = Time::frameCount();
  Tweens::Install();
  R().tweens.push_back(core);
}

}  // namespace detail

void Tweens::Install() {
  if (R().installed) return;
  R().installed = true;
  FrameLoop::AddHook(FramePhase::Tweens, "tweens", [] { Tweens::Update(); });
}

void Tweens::Update() {
  Registry& r = R();
  // A callback that calls Update would otherwise advance every tween twice in the frame.
  if (r.updating) return;
  r.updating = true;
  int frame = Time::frameCount();
  // By index: tweens made by callbacks join this pass (they start without advancing).
  for (std::size_t i = 0; i < r.tweens.size(); ++i) {
    // Holds its own reference, since a callback that adds a tween can reallocate the vector.
    std::shared_ptr<detail::TweenCore> t = r.tweens[i];
    t->Advance(FrameTimeFor(*t, frame));
  }
  r.updating = false;
  DropInactive();
}

int Tweens::KillAll(bool complete) {
  return KillWhere(complete, [](const detail::TweenCore&) { return true; });
}

int Tweens::Kill(const Object& target, bool complete) { return KillWhere(complete, TargetMatch(target)); }

bool Tweens::IsTweening(const Object& target) {
  TargetMatch match(target);
  // A tween whose target is gone stays marked active until an Advance or Kill notices, so both are
  // checked.
  return std::any_of(R().tweens.begin(), R().tweens.end(),
                     [&match](const auto& t) { return t->active && !t->TargetGone() && match(*t); });
}

int Tweens::ActiveCount() {
  return static_cast<int>(
      std::count_if(R().tweens.begin(), R().tweens.end(), [](const auto& t) { return t->active && !t->TargetGone(); }));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> call, bool unscaledTime) {
  // The base core has nothing to capture or apply. The delay serves as its duration, so `call`
  // runs as the completion, and Kill(true) runs it early.
  auto core = std::make_shared<detail::TweenCore>();
  core->ease = Ease::Linear;
  core->unscaled = unscaledTime;
  core->onComplete = std::move(call);
  detail::Register(core, delay);
  return Tween(core);
}

void Tweens::Clear() {
  // Sets the flag directly because TweenCore::Kill would run onKill.
  for (const auto& t : R().tweens) t->active = false;
  DropInactive();
}

}  // namespace vz
