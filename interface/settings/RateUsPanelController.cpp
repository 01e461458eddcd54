#include "interface/settings/RateUsPanelController.h"

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/services/open_url.h"
#include "platform/storage/prefs.h"

void RateUsPanelController::Start() {
  if (popUpGO) popUpGO->SetActive(false);
  rated = vz::PlayerPrefs::GetInt(pfRated);
  // Exactly the third win: more wins in one scene skip the ask for the rest of the run,
  // since only the pop-up itself starts the count again.
  if (rated == 0 && Globals::forRateUs == kWinsPerAsk) {
    if (popUpGO) popUpGO->SetActive(true);
    Globals::forRateUs = 0;
  }
  ZervEvents::GameSuccess.Add(this, &RateUsPanelController::OnGameSuccess);
}

void RateUsPanelController::OnGameSuccess() { Globals::forRateUs += 1; }

void RateUsPanelController::OnApplicationQuit() { Globals::forRateUs = 0; }

void RateUsPanelController::RateUsButton() {
  vz::services::Url::Open(StorePageUrl());
  vz::PlayerPrefs::SetInt(pfRated, 1);
}

void RateUsPanelController::ExitButton() {
  if (popUpGO) popUpGO->SetActive(false);
}

std::string RateUsPanelController::StorePageUrl() {
  return std::string(kStoreHost) + kStorePath + "?id=" + vz::Application::identifier();
}
