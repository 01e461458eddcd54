#pragma once
// The rewarded unit: shows a rewarded advertisement for a placement and runs the
// placement's reward calls when, and only when, the service reports the reward.
#include <string>

#include "platform/ads/ad_types.h"
#include "services/ads/AdImpressionEvent.h"
#include "services/ads/AdImpressionMissedEvent.h"
#include "services/ads/AssetLink.h"
#include "services/ads/Calls.h"
#include "services/ads/FullScreenAdUnit.h"
#include "services/ads/Subscription.h"

namespace Obrix::Ads {

class RewardedAdUnit : public FullScreenAdUnit {
 public:
  Calls _onRewardReceived;  // the reward calls of the last show that found one ready
  Calls onRewardedLoaded;   // run at every load
  AssetLink<AdImpressionEvent> adImpressionEvent;
  AssetLink<AdImpressionMissedEvent> adImpressionMissedEvent;

  // Subscribes the service's rewarded reports (once; loading the asset does this).
  void OnEnable();
  void OnDisable();

  void Load() override;
  // Ready: keep the reward calls, note the placement in the impression event, show.
  // Not ready: the missed event, the failure calls, and both offer flags cleared.
  void Show(const std::string& placement, const Calls& onRewardReceived = {}, const Calls& onRewardFailed = {});

  void OnRewardedAdHiddenEvent(const std::string& adUnit, const vz::ads::AdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError& error);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnit, const vz::ads::Reward& reward,
                                       const vz::ads::AdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnit, const vz::ads::AdInfo& adInfo);
  void OnSdkInitialized();

  static const vz::FieldTable<RewardedAdUnit>& Fields();

 private:
  Lifeline lifeline_;
};

}  // namespace Obrix::Ads
