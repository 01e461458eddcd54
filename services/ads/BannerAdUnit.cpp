/*
 * Creates and shows one banner in answer to the advertising service's start report. OnEnable
 * subscribes, the start report fetches the remote settings, and Create runs once they are in.
 * Create and Show both ask Disabled first, so the remote switch applies to the first banner and to
 * later requests alike.
 */
#include "services/ads/BannerAdUnit.h"

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/math/color_json.h"
#include "services/gameops/RemoteConfig.h"

namespace Obrix::Ads {

using vz::ads::AdService;

void BannerAdUnit::OnEnable() {
  // A repeated enable would otherwise subscribe the handlers twice.
  if (enabled_) return;
  enabled_ = true;
  if (!settings) vz::LogError("BannerAdUnit \"" + name + "\": no settings asset; the banner is treated as enabled");
  Subscribe(AdService::OnSdkInitialized(), lifeline_, this, &BannerAdUnit::OnSdkInitialized);
  Subscribe(AdService::BannerReports().loadFailed, lifeline_, this, &BannerAdUnit::OnBannerAdLoadFailedEvent);
}

void BannerAdUnit::OnDisable() {
  if (!enabled_) return;
  enabled_ = false;
  Unsubscribe(AdService::OnSdkInitialized(), lifeline_, &BannerAdUnit::OnSdkInitialized);
  Unsubscribe(AdService::BannerReports().loadFailed, lifeline_, &BannerAdUnit::OnBannerAdLoadFailedEvent);
}

void BannerAdUnit::OnSdkInitialized() {
  if (BannerSettings* s = settings.get()) {
    // Create is the completion callback, so it reads the disabled switch after the remote load,
    // not before. The callback holds this unit by raw pointer.
    GameOps::RemoteConfig::Load(*s, [this] { Create(); });
  } else {
    Create();
  }
}

void BannerAdUnit::OnBannerAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError& error) {
  // The report is shared by all banners, hence the comparison with this unit's id.
  if (adUnit == adUnitId) vz::Log("FAILED TO LOAD BANNER: " + error.description());
}

// Missing settings count as enabled, in line with the message logged by OnEnable.
bool BannerAdUnit::Disabled() {
  BannerSettings* s = settings.get();
  if (s && s->disabled) {
    vz::Log("Banner Disabled");
    return true;
  }
  return false;
}

void BannerAdUnit::Create() {
  if (Disabled()) return;
  AdService::CreateBanner(adUnitId, vz::ads::BannerPosition::BottomCenter);
  // The colour is set between creating and showing, so the banner does not first appear without
  // it.
  AdService::SetBannerBackgroundColor(adUnitId, backgroundColor);
  AdService::ShowBanner(adUnitId);
}

void BannerAdUnit::Show() {
  if (Disabled()) return;
  AdService::ShowBanner(adUnitId);
}

const vz::FieldTable<BannerAdUnit>& BannerAdUnit::Fields() {
  static const auto table = vz::FieldTable<BannerAdUnit>()
                                .Add("adUnitId", &BannerAdUnit::adUnitId)
                                .Add("backgroundColor", &BannerAdUnit::backgroundColor)
                                .Add("settings", &BannerAdUnit::settings);
  return table;
}

}  // namespace Obrix::Ads
