#pragma once
// An interstitial unit of id "int" whose device clock follows the simulated real time,
// with recorded missed and skipped events and its own pacing settings.
#include <chrono>
#include <string>

#include "platform/core/scene.h"
#include "services/ads/InterstitialAdUnit.h"
#include "tests/services/ads/ads_fixture.h"

namespace ads_test {

class InterstitialRun : public AdsRun {
 protected:
  using Clock = Obrix::Ads::InterstitialAdUnit::Clock;

  void SetUp() override {
    AdsRun::SetUp();
    settings.name = "InterstitialSettings";
    for (auto* e : {&missed.eventStreamProxy, &skipped.eventStreamProxy}) *e = published;
    missed.eventType = "missed";
    skipped.eventType = "skipped";
    unit.name = "InterstitialAdUnit";
    unit.adUnitId = "int";
    unit.adImpressionEvent = &interstitialImpression;
    unit.adImpressionMissedEvent = &missed;
    unit.adImpressionSkippedEvent = &skipped;
    unit.settings = &settings;
    unit.now = [this] { return At(vz::Time::realtimeSinceStartup()); };
  }

  Clock::time_point At(double seconds) const {
    return t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }
  // A run after the first one on this device.
  void NotFirstRun() { vz::PlayerPrefs::SetInt(Obrix::Ads::InterstitialAdUnit::kFirstOpenKey, 1); }
  // Enables the unit and starts the service; the unit's first load follows.
  void Begin() {
    unit.OnEnable();
    StartService();
    Seconds(0.2f);
  }
  int Count(const std::string& name, const std::string& placement) const {
    int n = 0;
    for (const auto& e : published->events) {
      n += e.name == name && e.data && e.data->find("\"" + placement + "\"") != std::string::npos ? 1 : 0;
    }
    return n;
  }

  Clock::time_point t0 = Clock::now();
  Obrix::Ads::InterstitialSettings settings;
  Obrix::Ads::AdImpressionMissedEvent missed;
  Obrix::Ads::AdImpressionSkippedEvent skipped;
  Obrix::Ads::InterstitialAdUnit unit;
};

}  // namespace ads_test
