#pragma once
// Chooses the live virtual camera as the level goes on (start panel, start tap, first
// throw, play volumes, win, time-out) by priority: the live camera has 10, the one it
// replaces 0. Also shakes the camera through an impulse source on a hit.
#include "gameplay/core/Singleton.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace vz {
class ImpulseSource;
class VirtualCamera;
}  // namespace vz

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr int kLivePriority = 10;
  static constexpr int kIdlePriority = 0;

  vz::Ref<vz::VirtualCamera> activeCam;
  vz::Ref<vz::VirtualCamera> firstCam;  // the start panel's; live when the scene starts
  vz::Ref<vz::VirtualCamera> sacmaCam;  // from the start tap to the first release
  vz::Ref<vz::VirtualCamera> gameCamL;  // play cameras
  vz::Ref<vz::VirtualCamera> gameCamMid;
  vz::Ref<vz::VirtualCamera> gameCamR;
  vz::Ref<vz::VirtualCamera> successCam;  // from 0.75 s after a win
  vz::Ref<vz::VirtualCamera> failCam;     // never made live: a lost level keeps its camera
  vz::Ref<vz::ImpulseSource> impulseSource;

  void Start() override;
  void OnDisable() override;

  void FirstCam();
  void GameCamL();
  void GameCamMid();
  void GameCamR();
  void SuccessCam();
  void FailCam() {}
  // One impulse with this velocity as the source's new default.
  void Shake(float veloX, float veloY, float veloZ);

  // Hub handlers.
  void OnStart();
  void OnTimeOut();
  void WhenProgressPanelPopped();

  void AddPointerRemovedEvent();
  void OnPointerRemoved(vz::Vector3 position);

  vz::Routine SuccesCamDelay();
  vz::Routine Delay0(vz::Ref<vz::VirtualCamera> camera);

 private:
  void ChangeCamera(vz::VirtualCamera* x);
  void SubscribeHub();
  void UnsubscribeHub();

  bool loggedNoImpulseSource_ = false;
};
