#pragma once
// The advertising manager: one per run, in the start-up scene, kept across scene loads.
// At its start step it loads (and so enables) the interstitial and banner units,
// subscribes the revenue reports and hands the service its key. It reports every
// impression's revenue three ways (impression event, product analytics
// "ad_impression", attribution ad revenue) and runs the units' timed routines, so that
// they outlive scene reloads.
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/ads/AdImpressionEvent.h"

namespace Obrix::Ads {

class ObrixAds : public vz::Component {
 public:
  // The service's key, from the key asset (SdkKey.h): configuration, never code. A
  // secret: nothing logs it.
  std::string SDK_KEY;
  static inline vz::Ref<ObrixAds> _instance;

  AdImpressionEvent* bannerAdImpressionEvent = nullptr;
  AdImpressionEvent* interstitialAdImpressionEvent = nullptr;
  AdImpressionEvent* rewardedAdImpressionEvent = nullptr;

  // What names the mediation service in the analytics and attribution reports.
  static constexpr const char* kAdPlatform = "SimMediation";
  static constexpr const char* kAttributionSource = "sim_mediation_sdk";

  void Awake() override;
  void Start() override;

  // The units' timed routines run here. Without a manager the routine is dropped
  // (logged) and Run gives an invalid id.
  static vz::RoutineId Run(vz::Routine routine);
  static void Stop(vz::RoutineId id);
  static void Initialize();

  void TrackBannerAdRevenue(const std::string& adUnitId, const vz::ads::AdInfo& adInfo);
  void TrackInterstitialAdRevenue(const std::string& adUnitId, const vz::ads::AdInfo& adInfo);
  void TrackRewardedAdRevenue(const std::string& adUnitId, const vz::ads::AdInfo& adInfo);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const vz::ads::AdInfo& adInfo);

  void OnDestroy() override;

 private:
  void Track(AdImpressionEvent* event, const std::string& adUnitId, const vz::ads::AdInfo& adInfo);
};

}  // namespace Obrix::Ads
