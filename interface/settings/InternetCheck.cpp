#include "interface/settings/InternetCheck.h"

#include "gameplay/core/Globals.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/reachability.h"
#include "platform/time/time.h"

namespace {
bool Reachable() { return vz::services::Reachability::IsReachable(); }
}  // namespace

void InternetCheck::Awake() { Globals::generalTimeScale = vz::Time::timeScale(); }

void InternetCheck::Start() { StartCoroutine(Check()); }

void InternetCheck::Update() { NoInternet.Raise(); }

// The wait is in scaled time, so it stands still while the guard holds the game paused;
// the per-frame handler alone ends the pause.
vz::Routine InternetCheck::Check() {
  while (true) {
    NoInternet.Clear();
    if (!Reachable()) {
      NoInternet.Add(this, &InternetCheck::NotReachableInternet);
      vz::Log(kOfflineLine);
    }
    if (checkPeriod > 0.0f) {
      co_await vz::seconds(checkPeriod);
    } else {
      co_await vz::next_frame();  // a zero period must not spin within one frame
    }
  }
}

void InternetCheck::NotReachableInternet() {
  vz::Time::set_timeScale(0.0f);
  if (noInternetPanel) noInternetPanel->SetActive(true);
  if (Reachable()) {
    vz::Time::set_timeScale(Globals::generalTimeScale);
    if (noInternetPanel) noInternetPanel->SetActive(false);
    NoInternet.Clear();
  }
}

void InternetCheck::ReachableInternet() {
  vz::Time::set_timeScale(Globals::generalTimeScale);
  if (noInternetPanel) noInternetPanel->SetActive(false);
}

void InternetCheck::QuitButton() { vz::Application::Quit(); }
