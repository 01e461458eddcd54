/*
 * Polls the network in one endless coroutine: each pass either freezes the game and shows the box,
 * or closes the box and restores the saved time scale.
 */
#include "interface/settings/InternetConnectionChecker.h"

#include "interface/settings/InternetConnectionUIBox.h"
#include "platform/services/reachability.h"
#include "platform/time/time.h"

void InternetConnectionChecker::Start() { StartCoroutine(Check()); }

void InternetConnectionChecker::BrumelVibrate(BrumelPlugin::ImpactFeedback feedback) {
  BrumelPlugin::BrumelManager::Impact(feedback);
}

vz::Routine InternetConnectionChecker::Check() {
  // Read ahead of this routine's first pause, so the value put back later is not the 0 that
  // OnUnreachable sets.
  _defTimeScale = vz::Time::timeScale();
  while (true) {
    if (vz::services::Reachability::IsReachable()) {
      OnReachable();
    } else {
      OnUnreachable();
    }
    // OnUnreachable sets the time scale to 0; a wait on scaled time would then never end, and the
    // network's return would go unnoticed.
    co_await vz::realtime(kCheckEvery);
  }
}

void InternetConnectionChecker::OnReachable() {
  BrumelPlugin::BrumelManager::Impact(BrumelPlugin::ImpactFeedback::Light);
  Brumel::Vibration::Vibrate(70, 70, true);
  if (warningPanel) warningPanel->Close();
  vz::Time::set_timeScale(_defTimeScale);
}

void InternetConnectionChecker::OnUnreachable() {
  vz::Time::set_timeScale(0.0f);
  if (warningPanel) warningPanel->Show();
  BrumelPlugin::BrumelManager::Impact(BrumelPlugin::ImpactFeedback::Heavy);
  Brumel::Vibration::Vibrate(70, 255, true);
}
