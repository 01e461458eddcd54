#pragma once
// A connectivity guard: every `checkPeriod` seconds it looks at the network; while the
// network is unreachable it holds the game paused, frame after frame, with
// `noInternetPanel` shown, until the network returns.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
}

class InternetCheck : public vz::Component {
 public:
  static constexpr const char* kOfflineLine = "Error. Check internet connection!";

  // Raised every frame; it holds NotReachableInternet only while a check found the
  // network unreachable. Add and Remove are its subscribe and unsubscribe.
  vz::Event<> NoInternet;
  float checkPeriod = 2.0f;                 // scene
  vz::Ref<vz::GameObject> noInternetPanel;  // scene

  void Awake() override;
  void Start() override;
  void Update() override;

  void QuitButton();
  void ReachableInternet();
  void NotReachableInternet();

 private:
  vz::Routine Check();
};
