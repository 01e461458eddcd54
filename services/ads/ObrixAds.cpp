/*
 * Keeps one manager alive across scenes, reports advertising revenue and hosts the units' timed
 * routines. Awake settles which copy stays; Start then loads the units, subscribes the revenue
 * handlers and sets the key. Each paid impression reaches two handlers: one raises the format's
 * impression event, the other sends analytics and attribution. Units reach the manager through the
 * static Run and Stop.
 */
#include "services/ads/ObrixAds.h"

#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/attribution_service.h"
#include "platform/services/product_analytics.h"
#include "services/ads/BannerAdUnit.h"
#include "services/ads/InterstitialAdUnit.h"
#include "services/ads/LoadAdUnit.h"

namespace Obrix::Ads {
namespace {

using vz::ads::AdInfo;
using vz::ads::AdService;

void LogAdImpression(const AdInfo& adInfo) {
  vz::Json params = vz::Json::object();
  params["ad_platform"] = ObrixAds::kAdPlatform;
  params["ad_source"] = adInfo.networkName;
  params["ad_unit_name"] = adInfo.adUnitIdentifier;
  params["ad_format"] = adInfo.format;
  params["value"] = adInfo.revenue;
  params["currency"] = "USD";
  vz::services::ProductAnalytics::LogEvent("ad_impression", params);
}

// Unlike Track, this takes the placement from the service's own report, so the two can differ for
// the same impression.
void ReportAdRevenue(const AdInfo& adInfo) {
  vz::services::AdRevenueReport report;
  report.source = ObrixAds::kAttributionSource;
  report.revenue = adInfo.revenue;
  report.currency = "USD";
  report.network = adInfo.networkName;
  report.adUnit = adInfo.adUnitIdentifier;
  report.placement = adInfo.placement;
  report.impressionsCount = 1;
  vz::services::AttributionService::TrackAdRevenue(report);
}

}  // namespace

void ObrixAds::Awake() {
  // A second copy, for example after the start-up scene loads again, removes its whole object and
  // leaves the first in place.
  if (_instance && _instance.get() != this) {
    vz::Destroy(&gameObject());
    return;
  }
  _instance = this;
  vz::DontDestroyOnLoad(gameObject());
}

void ObrixAds::Start() {
  // Without this return, the extra copy would subscribe as well and every impression would be
  // reported twice.
  if (gameObject().destroyRequested()) return;  // a later copy on its way out
  // Loading comes before the key is set, so the units are already listening for the SDK's start
  // report.
  LoadAdUnit<InterstitialAdUnit>("InterstitialAdUnit");
  LoadAdUnit<BannerAdUnit>("BannerAdUnit");
  // Each of the three formats gets two handlers. Every Add here needs its matching Remove in
  // OnDestroy.
  AdService::BannerReports().revenuePaid.Add(this, &ObrixAds::TrackBannerAdRevenue);
  AdService::InterstitialReports().revenuePaid.Add(this, &ObrixAds::TrackInterstitialAdRevenue);
  AdService::RewardedReports().revenuePaid.Add(this, &ObrixAds::TrackRewardedAdRevenue);
  AdService::InterstitialReports().revenuePaid.Add(this, &ObrixAds::OnAdRevenuePaidEvent);
  AdService::RewardedReports().revenuePaid.Add(this, &ObrixAds::OnAdRevenuePaidEvent);
  AdService::BannerReports().revenuePaid.Add(this, &ObrixAds::OnAdRevenuePaidEvent);
  AdService::SetSdkKey(SDK_KEY);
}

void ObrixAds::OnDestroy() {
  // A rejected copy subscribed nothing, so it has nothing to remove.
  if (_instance.get() != this) return;
  AdService::BannerReports().revenuePaid.Remove(this, &ObrixAds::TrackBannerAdRevenue);
  AdService::InterstitialReports().revenuePaid.Remove(this, &ObrixAds::TrackInterstitialAdRevenue);
  AdService::RewardedReports().revenuePaid.Remove(this, &ObrixAds::TrackRewardedAdRevenue);
  AdService::InterstitialReports().revenuePaid.Remove(this, &ObrixAds::OnAdRevenuePaidEvent);
  AdService::RewardedReports().revenuePaid.Remove(this, &ObrixAds::OnAdRevenuePaidEvent);
  AdService::BannerReports().revenuePaid.Remove(this, &ObrixAds::OnAdRevenuePaidEvent);
}

// The routine belongs to the manager's component, not to the calling unit, so a unit has to keep
// the returned id to be able to stop it.
vz::RoutineId ObrixAds::Run(vz::Routine routine) {
  ObrixAds* manager = _instance.get();
  if (!manager) {
    // The caller gets an invalid id. An interstitial unit that stores it will not restart its
    // timer at the next close.
    vz::LogWarning("ObrixAds: no advertising manager; a unit's timed routine is dropped");
    return {};
  }
  return manager->StartCoroutine(std::move(routine));
}

void ObrixAds::Stop(vz::RoutineId id) {
  // Does nothing for an empty id or without a manager, so callers need no checks of their own.
  if (ObrixAds* manager = _instance.get(); manager && id.valid()) manager->StopCoroutine(id);
}

void ObrixAds::Initialize() { AdService::Initialize(); }

// The placement comes from the event object, where a unit's Show stored it, and the other values
// come from the report. A format without an event is passed over here but still reaches
// OnAdRevenuePaidEvent.
void ObrixAds::Track(AdImpressionEvent* event, const std::string& adUnitId, const AdInfo& adInfo) {
  if (!event) return;
  event->Raise({adInfo.revenue, event->placement, adInfo.format, adUnitId, adInfo.networkName});
}

void ObrixAds::TrackBannerAdRevenue(const std::string& adUnitId, const AdInfo& adInfo) {
  Track(bannerAdImpressionEvent, adUnitId, adInfo);
}
void ObrixAds::TrackInterstitialAdRevenue(const std::string& adUnitId, const AdInfo& adInfo) {
  Track(interstitialAdImpressionEvent, adUnitId, adInfo);
}
void ObrixAds::TrackRewardedAdRevenue(const std::string& adUnitId, const AdInfo& adInfo) {
  Track(rewardedAdImpressionEvent, adUnitId, adInfo);
}

void ObrixAds::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
  LogAdImpression(adInfo);
  ReportAdRevenue(adInfo);
}

}  // namespace Obrix::Ads
