/*
 * Steps each enabled brain from a single frame hook. A step picks the highest-priority virtual
 * camera, starts a blend or a cut if it differs from the live one, computes the unshaken pose,
 * then outputs it with the shake added. The blend state carries over between frames, so SwitchTo
 * must run before Blend.
 */
#include "platform/motion/camera/camera_brain.h"

#include <algorithm>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/motion/camera/impulse_listener.h"
#include "platform/time/time.h"

namespace vz {
namespace {

std::vector<Ref<CameraBrain>>& Brains() {
  static std::vector<Ref<CameraBrain>> brains;
  return brains;
}

void InstallHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FrameLoop::AddHook(FramePhase::CameraBrain, "camera_brain", [] { CameraBrain::StepAll(); });
}

}  // namespace

void CameraBrain::OnEnable() {
  InstallHook();
  Brains().emplace_back(this);
}

void CameraBrain::OnDisable() {
  std::erase_if(Brains(), [this](const Ref<CameraBrain>& b) { return !b || b.get() == this; });
}

void CameraBrain::StepAll() {
  // Iterates over a copy, because a step may run code that enables or disables brains and so
  // changes the list.
  std::vector<Ref<CameraBrain>> brains = Brains();
  for (const Ref<CameraBrain>& b : brains) {
    if (b && b->isActiveAndEnabled()) b->Step();
  }
}

float CameraBrain::blendProgress() const {
  if (!blending_ || defaultBlendDuration <= 0.0f) return 1.0f;
  return mathf::Clamp01(blendElapsed_ / defaultBlendDuration);
}

CameraPose CameraBrain::Film(VirtualCamera& camera, float dt) const {
  // Updating at most once per frame keeps damping from being applied twice when several brains, or
  // both ends of a blend, film the same camera.
  if (camera.lastUpdateFrame() != Time::frameCount()) {
    // A camera filmed in the frame before carries on; one that was off screen jumps.
    bool snap = camera.lastUpdateFrame() != Time::frameCount() - 1;
    camera.UpdateState(dt, snap);
  }
  return camera.state();
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
  // A destroyed or disabled live camera still blends out from the pose on screen.
  bool canBlend = filmed_ && defaultBlendDuration > 0.0f;
  if (canBlend) {
    fromPose_ = pose_;  // the pose on screen now, mid-blend or not
    // A switch in mid-blend leaves from_ empty, so the new blend starts from the frozen mixed
    // pose; following the old camera instead would jump.
    from_ = blending_ ? Ref<VirtualCamera>() : live_;
    blending_ = true;
    blendJustStarted_ = true;
    blendElapsed_ = 0;
  } else {
    blending_ = false;
    from_ = nullptr;
  }
  live_ = next;
}

CameraPose CameraBrain::Blend(float dt) {
  CameraPose to = Film(*live_, dt);
  if (!blending_) return to;
  // The outgoing camera keeps moving during the blend; once it is disabled or gone, fromPose_
  // stays at its last value.
  if (from_ && from_->isActiveAndEnabled()) fromPose_ = Film(*from_, dt);
  // The first frame adds no time, so the blend begins at t = 0, on the pose that was already on
  // screen.
  if (blendJustStarted_) {
    blendJustStarted_ = false;
  } else {
    blendElapsed_ += dt;
  }
  float t = blendProgress();
  if (t >= 1.0f - 1e-5f) {  // float frame times summed may fall a hair short
    blending_ = false;
    from_ = nullptr;
    return to;
  }
  return CameraPose::Lerp(fromPose_, to, Evaluate(blendEase, t));
}

void CameraBrain::Output() {
  // The shake goes into final_ only; in pose_ it would be frozen into the start of the next blend.
  final_ = pose_;
  if (auto* listener = GetComponent<ImpulseListener>(); listener && listener->enabled()) {
    final_.position += listener->Displacement();
  }
  Transform& driven = target ? *target : transform();
  driven.SetPositionAndRotation(final_.position, final_.rotation);
  if (fieldOfViewSetter) fieldOfViewSetter(final_.fieldOfView);
}

void CameraBrain::Step() {
  VirtualCamera* best = VirtualCamera::HighestPriority();
  if (!best) {
    live_ = nullptr;
    blending_ = false;
    filmed_ = false;
    return;  // nothing to film: the camera stays where it is
  }
  if (best != live_.get()) SwitchTo(best);
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  pose_ = Blend(dt);
  filmed_ = true;
  Output();
}

}  // namespace vz
