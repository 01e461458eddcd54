#pragma once
// Base of the full-screen advertising units (interstitial, rewarded): the unit id and
// the reload back-off shared by both. A unit subscribes to the service's reports when
// it is enabled (LoadAdUnit) and leaves them when it goes away.
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/time/routine.h"

namespace Obrix::Ads {

class FullScreenAdUnit : public vz::DataAsset {
 public:
  std::string adUnitId;
  int retryAttempts = 0;  // load failures since the last success; run-time only

  FullScreenAdUnit() = default;
  FullScreenAdUnit(const FullScreenAdUnit&) = delete;
  FullScreenAdUnit& operator=(const FullScreenAdUnit&) = delete;
  ~FullScreenAdUnit() override = default;

  virtual void Load() {}
  // Waits 2^min(6, retryAttempts) seconds of game time, then loads (run on the manager).
  vz::Routine WaitAndLoad();
  static float RetryDelay(int retryAttempts);

  // Logs each network's answer of a load; no unit subscribes it.
  void OnLoaded(const std::string& adUnit, const vz::ads::AdInfo& adInfo);

  static const vz::FieldTable<FullScreenAdUnit>& Fields();

 protected:
  // Starts the back-off after one more failure.
  void RetryLater();
  bool enabled_ = false;
};

}  // namespace Obrix::Ads
