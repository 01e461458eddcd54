#pragma once
// A play-camera volume: while the level runs (from GameStart until GameSuccess or
// GameTimeOut), any collider entering it makes the camera manager's `Switch` camera live.
// The physics layers decide what can enter; the volume tests neither tag nor layer.
// The hub handlers are never removed: the hub clears its events at the next scene load.
#include "gameplay/camera/CameraManager.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/component.h"

template <void (CameraManager::*Switch)()>
class CameraTriggerVolume : public vz::Component {
 public:
  bool open = false;

  void Start() override {
    ZervEvents::GameStart.Add(this, &CameraTriggerVolume::OnStart);
    ZervEvents::GameTimeOut.Add(this, &CameraTriggerVolume::OnTimeOut);
    ZervEvents::GameSuccess.Add(this, &CameraTriggerVolume::OnSuccess);
  }

  void OnStart() { open = true; }
  void OnTimeOut() { open = false; }
  void OnSuccess() { open = false; }

  void OnTriggerEnter(vz::Collider&) override {
    if (!open) return;
    if (CameraManager* manager = CameraManager::Instance()) (manager->*Switch)();
  }
};
