#pragma once
// A fresh run for the advertising suites: empty world and clock, a scratch data folder
// (preferences, events.jsonl), an empty resource root so that only the units a test
// makes take part, the advertising manager with a valid key, and a service with short
// fixed waits that fills every load unless told otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/core/Globals.h"
#include "platform/ads/ad_service.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "services/ads/ObrixAds.h"
#include "services/gameops/RemoteConfig.h"
#include "tests/services/recording_proxy.h"
#include "tests/services/test_support.h"
#include "tests/support/engine_fixture.h"

namespace ads_test {

using services_test::RecordingProxy;

inline const std::string kKey(86, 'k');

class AdsRun : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    vz::paths::SetDataDir(data_.path());
    vz::PlayerPrefs::Open(data_ / "prefs.sqlite");
    Obrix::GameOps::RemoteConfig::_loaded.clear();
    Globals::endlessStaminaAdClicked = Globals::goldenHammerAdClicked = false;
    vz::SetLogCapture(true);
    options.fillRate = 1;
    options.initializeSeconds = 0.05f;
    options.loadSecondsMin = options.loadSecondsMax = 0.1f;
    options.interstitialSeconds = options.rewardedSeconds = 1;
    options.testDevice = true;  // the countdown asks for the debugger screen
    vz::ads::AdService::Configure(options);
    for (auto* e : {&bannerImpression, &interstitialImpression, &rewardedImpression}) e->eventStreamProxy = published;
    bannerImpression.eventType = "banner_impression";
    interstitialImpression.eventType = "interstitial_impression";
    rewardedImpression.eventType = "rewarded_impression";
  }
  void TearDown() override {
    EngineFixture::TearDown();  // the units' routines run on the manager: it goes before the units
    Obrix::GameOps::RemoteConfig::_loaded.clear();
    vz::SetLogCapture(false);
  }

  Obrix::Ads::ObrixAds& AddManager() {
    vz::BuildScope scope;
    auto& ads = vz::CreateGameObject("ObrixAds").AddComponent<Obrix::Ads::ObrixAds>();
    ads.SDK_KEY = kKey;
    ads.bannerAdImpressionEvent = &bannerImpression;
    ads.interstitialAdImpressionEvent = &interstitialImpression;
    ads.rewardedAdImpressionEvent = &rewardedImpression;
    return ads;
  }
  // The manager's start step, then the gate's start of the service and its report.
  void StartService() {
    AddManager();
    Frame();
    vz::ads::AdService::Initialize();
    Seconds(0.1f);
    ASSERT_TRUE(vz::ads::AdService::IsInitialized());
  }
  void SetFillRate(double rate) {
    options.fillRate = rate;
    vz::ads::AdService::Configure(options);
  }

  // The advertising waits are counted in whole frames of real time here.
  static void Seconds(float s) { RealSeconds(s); }
  // Taps the close button of whatever the service put on screen, once it is there.
  bool CloseWhenPossible(float limitSeconds = 5) {
    for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
      if (vz::Button* close = vz::ads::AdService::CloseButtonOnScreen()) {
        close->Press();
        Frame();
        return true;
      }
      Frame();
    }
    return false;
  }
  std::string Events() const { return services_test::ReadFile(data_ / "events.jsonl"); }

  services_test::TempDir data_;
  services_test::TempDir assets_;
  services_test::ScopedAssetsDir assetsDir_{assets_.path()};
  vz::ads::AdServiceOptions options;
  std::shared_ptr<RecordingProxy> published = std::make_shared<RecordingProxy>();
  Obrix::Ads::AdImpressionEvent bannerImpression, interstitialImpression, rewardedImpression;
};

}  // namespace ads_test
