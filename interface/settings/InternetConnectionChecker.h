#pragma once
// The other connectivity guard: twice a second, in real time, it pauses the game and
// shows its box while the network is unreachable, and otherwise closes the box and puts
// back the time scale it found when it began, with a haptic pulse either way.
#include "gameplay/core/Singleton.h"
#include "gameplay/feedback/Brumel.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

class InternetConnectionUIBox;

class InternetConnectionChecker : public Singleton<InternetConnectionChecker> {
 public:
  static constexpr float kCheckEvery = 0.5f;  // seconds of real time

  vz::Ref<InternetConnectionUIBox> warningPanel;  // scene
  float _defTimeScale = 1.0f;

  void Start() override;

  void BrumelVibrate(BrumelPlugin::ImpactFeedback feedback);

 private:
  vz::Routine Check();
  void OnReachable();
  void OnUnreachable();
};
