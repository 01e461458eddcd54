/*
 * Switches between virtual cameras by priority: the chosen one is raised to the live value and the
 * previous one lowered to idle. Game events lead here, some through a delay, and end in
 * ChangeCamera, which keeps activeCam as the record of which camera to lower next. Start
 * subscribes to the hub and OnDisable unsubscribes. After a game start, one pointer release moves
 * the view on to gameCamL.
 */
#include "gameplay/camera/CameraManager.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/input/InputHandler.h"
#include "platform/core/log.h"
#include "platform/motion/camera/impulse_source.h"
#include "platform/motion/camera/virtual_camera.h"
#include "platform/time/time.h"

namespace {
// Releases in the application's first frames belong to its start-up, not to a throw.
constexpr int kFrameGuard = 10;
constexpr float kPointerRemovedDelay = 0.02f;
constexpr float kTimeOutDelay = 1.5f;
constexpr float kSuccessDelay = 0.75f;

// Strictly greater, so frame 10 is still refused and frame 11 is the first to pass.
bool PastFrameGuard() { return vz::Time::frameCount() > kFrameGuard; }
}  // namespace

void CameraManager::Start() {
  // Only recorded, with no priority written: the first camera keeps the one it already has until a
  // switch lowers it.
  activeCam = firstCam;
  if (!firstCam) vz::LogError("CameraManager: firstCam is not set; the first switch writes no old priority");
  SubscribeHub();
}

void CameraManager::OnDisable() {
  UnsubscribeHub();
  // The input handler's events outlive the scene: no handler of ours may stay on them.
  InputHandler::PointerRemoved.Remove(this, &CameraManager::OnPointerRemoved);
}

// Each Add here needs its matching Remove in UnsubscribeHub, or the hub keeps calling a disabled
// object.
void CameraManager::SubscribeHub() {
  ZervEvents::GameStart.Add(this, &CameraManager::OnStart);
  ZervEvents::GameTimeOut.Add(this, &CameraManager::OnTimeOut);
  ZervEvents::GameSuccess.Add(this, &CameraManager::SuccessCam);
  ZervEvents::GameFail.Add(this, &CameraManager::FailCam);
  ZervEvents::PopProgressPanel.Add(this, &CameraManager::WhenProgressPanelPopped);
}

void CameraManager::UnsubscribeHub() {
  ZervEvents::GameStart.Remove(this, &CameraManager::OnStart);
  ZervEvents::GameTimeOut.Remove(this, &CameraManager::OnTimeOut);
  ZervEvents::GameSuccess.Remove(this, &CameraManager::SuccessCam);
  ZervEvents::GameFail.Remove(this, &CameraManager::FailCam);
  ZervEvents::PopProgressPanel.Remove(this, &CameraManager::WhenProgressPanelPopped);
}

void CameraManager::ChangeCamera(vz::VirtualCamera* x) {
  if (!x) {
    vz::LogError("CameraManager: a camera to switch to is not set; the live camera stays");
    return;
  }
  if (activeCam == x) return;
  // Null when firstCam was not set; then there is nothing to lower.
  if (activeCam) activeCam->set_priority(kIdlePriority);
  activeCam = x;
  x->set_priority(kLivePriority);
}

void CameraManager::FirstCam() { ChangeCamera(firstCam.get()); }

void CameraManager::GameCamL() {
  if (PastFrameGuard()) ChangeCamera(gameCamL.get());
}

void CameraManager::GameCamMid() { ChangeCamera(gameCamMid.get()); }

void CameraManager::GameCamR() { ChangeCamera(gameCamR.get()); }

void CameraManager::SuccessCam() { StartCoroutine(SuccesCamDelay()); }

// The camera is looked up after the wait, and a missing one is logged by ChangeCamera.
vz::Routine CameraManager::SuccesCamDelay() {
  co_await vz::seconds(kSuccessDelay);
  ChangeCamera(successCam.get());
}

// The reference is taken by value, so the coroutine holds its own copy. Targets are cleared before
// the wait, and nothing follows it.
vz::Routine CameraManager::Delay0(vz::Ref<vz::VirtualCamera> camera) {
  if (camera) {
    camera->follow = nullptr;
    camera->lookAt = nullptr;
  }
  co_await vz::seconds(1.0f);
}

void CameraManager::Shake(float veloX, float veloY, float veloZ) {
  if (!impulseSource) {
    // Logged once only, as hits can call this repeatedly.
    if (!loggedNoImpulseSource_) vz::LogError("CameraManager: impulseSource is not set; hits do not shake the camera");
    loggedNoImpulseSource_ = true;
    return;
  }
  impulseSource->defaultVelocity = vz::Vector3(veloX, veloY, veloZ);
  impulseSource->GenerateImpulse();
}

void CameraManager::OnStart() {
  ChangeCamera(sacmaCam.get());
  // A release within these first 0.02 s is not heard, as the handler is not attached yet.
  Invoke(&CameraManager::AddPointerRemovedEvent, kPointerRemovedDelay);
}

void CameraManager::OnTimeOut() { Invoke(&CameraManager::FirstCam, kTimeOutDelay); }

// Freezes just the camera that is active now; the others keep their targets.
void CameraManager::WhenProgressPanelPopped() {
  if (!activeCam) return;
  activeCam->follow = nullptr;
  activeCam->lookAt = nullptr;
}

void CameraManager::AddPointerRemovedEvent() {
  // A delayed call outlives a disable; a handler added then would never be removed.
  if (!isActiveAndEnabled()) return;
  InputHandler::PointerRemoved.Remove(this, &CameraManager::OnPointerRemoved);  // never twice
  InputHandler::PointerRemoved.Add(this, &CameraManager::OnPointerRemoved);
}

// Works once per game start: the handler detaches even when the frame guard refuses the switch.
void CameraManager::OnPointerRemoved(vz::Vector3) {
  if (PastFrameGuard()) ChangeCamera(gameCamL.get());
  InputHandler::PointerRemoved.Remove(this, &CameraManager::OnPointerRemoved);
}
