/*
 * Keeps a rewarded advertisement loaded and passes its reward to the caller who asked for the
 * show. OnEnable subscribes the reports, and the SDK's start report triggers the first load. Show
 * either stores the caller's reward calls and opens the advertisement, or runs the failure calls
 * at once. A close loads the next one, and a failed load goes through the base's back-off.
 */
#include "services/ads/RewardedAdUnit.h"

#include "gameplay/core/Globals.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"

namespace Obrix::Ads {

using vz::ads::AdService;

void RewardedAdUnit::OnEnable() {
  // A second call, such as loading the asset again, must not subscribe twice, or one reward would
  // run its calls twice.
  if (enabled_) return;
  enabled_ = true;
  vz::ads::FormatReports& reports = AdService::RewardedReports();
  Subscribe(reports.hidden, lifeline_, this, &RewardedAdUnit::OnRewardedAdHiddenEvent);
  Subscribe(reports.loadFailed, lifeline_, this, &RewardedAdUnit::OnRewardedAdLoadFailedEvent);
  Subscribe(AdService::OnRewardReceived(), lifeline_, this, &RewardedAdUnit::OnRewardedAdReceivedRewardEvent);
  Subscribe(reports.loaded, lifeline_, this, &RewardedAdUnit::OnRewardedAdLoadedEvent);
  Subscribe(AdService::OnSdkInitialized(), lifeline_, this, &RewardedAdUnit::OnSdkInitialized);
}

// The list mirrors OnEnable, so a report added there has to be removed here too.
void RewardedAdUnit::OnDisable() {
  if (!enabled_) return;
  enabled_ = false;
  vz::ads::FormatReports& reports = AdService::RewardedReports();
  Unsubscribe(reports.hidden, lifeline_, &RewardedAdUnit::OnRewardedAdHiddenEvent);
  Unsubscribe(reports.loadFailed, lifeline_, &RewardedAdUnit::OnRewardedAdLoadFailedEvent);
  Unsubscribe(AdService::OnRewardReceived(), lifeline_, &RewardedAdUnit::OnRewardedAdReceivedRewardEvent);
  Unsubscribe(reports.loaded, lifeline_, &RewardedAdUnit::OnRewardedAdLoadedEvent);
  Unsubscribe(AdService::OnSdkInitialized(), lifeline_, &RewardedAdUnit::OnSdkInitialized);
}

void RewardedAdUnit::Load() { AdService::LoadRewardedAd(adUnitId); }

void RewardedAdUnit::Show(const std::string& placement, const Calls& onRewardReceived, const Calls& onRewardFailed) {
  if (AdService::IsRewardedAdReady(adUnitId)) {
    // Stored before the show, because the reward arrives later in a separate report. It replaces
    // the calls of the previous show, even with an empty list.
    _onRewardReceived = onRewardReceived;
    if (AdImpressionEvent* impression = adImpressionEvent.get()) impression->placement = placement;
    AdService::ShowRewardedAd(adUnitId);
    return;
  }
  if (AdImpressionMissedEvent* missed = adImpressionMissedEvent.get()) missed->Raise({placement, adUnitId});
  // Raised on a copy, since the parameter is const.
  Calls failed = onRewardFailed;
  failed.Raise();
  // Cleared after the failure calls have run, so those calls still see which offer was clicked.
  Globals::endlessStaminaAdClicked = false;
  Globals::goldenHammerAdClicked = false;
}

// Reports of the service's other rewarded units are not this unit's business.
void RewardedAdUnit::OnRewardedAdHiddenEvent(const std::string& adUnit, const vz::ads::AdInfo&) {
  if (adUnit == adUnitId) Load();
}

void RewardedAdUnit::OnRewardedAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError& error) {
  if (adUnit != adUnitId) return;
  vz::Log("FAILED: " + error.description());
  // The next load comes after 2 s for a first failure and at most 64 s after repeated ones.
  RetryLater();
}

void RewardedAdUnit::OnRewardedAdReceivedRewardEvent(const std::string& adUnit, const vz::ads::Reward&,
                                                     const vz::ads::AdInfo&) {
  // The stored calls are not cleared here; they stay until the next successful Show replaces them.
  // Closing without a reward report runs nothing.
  if (adUnit == adUnitId) _onRewardReceived.Raise();
}

void RewardedAdUnit::OnRewardedAdLoadedEvent(const std::string& adUnit, const vz::ads::AdInfo&) {
  if (adUnit != adUnitId) return;
  // Reset before the listeners run, so they already see the back-off ended.
  retryAttempts = 0;
  onRewardedLoaded.Raise();
}

void RewardedAdUnit::OnSdkInitialized() {
  Load();
  vz::Log("Initialized Ad Unit: " + adUnitId);
}

// The two lists of calls are left out: they are set by code at run time, not stored with the
// asset.
const vz::FieldTable<RewardedAdUnit>& RewardedAdUnit::Fields() {
  static const auto table = vz::FieldTable<RewardedAdUnit>()
                                .Inherit(FullScreenAdUnit::Fields())
                                .Add("adImpressionEvent", &RewardedAdUnit::adImpressionEvent)
                                .Add("adImpressionMissedEvent", &RewardedAdUnit::adImpressionMissedEvent);
  return table;
}

}  // namespace Obrix::Ads
