/*
 * Reloads a full-screen unit after failures, with growing pauses. A derived unit calls RetryLater
 * on a failed load and sets retryAttempts back to 0 on a successful one.
 */
#include "services/ads/FullScreenAdUnit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "services/ads/ObrixAds.h"

namespace Obrix::Ads {

// Gives 2 s after the first failure, 8 s after the third, and 64 s from the sixth on, where the
// clamp stops the growth.
float FullScreenAdUnit::RetryDelay(int attempts) {
  return std::pow(2.0f, static_cast<float>(std::clamp(attempts, 0, 6)));
}

vz::Routine FullScreenAdUnit::WaitAndLoad() {
  co_await vz::seconds(RetryDelay(retryAttempts));
  Load();
}

void FullScreenAdUnit::RetryLater() {
  ++retryAttempts;
  ObrixAds::Run(WaitAndLoad());
}

void FullScreenAdUnit::OnLoaded(const std::string&, const vz::ads::AdInfo& adInfo) {
  for (const vz::ads::NetworkResponse& response : adInfo.networkResponses) {
    vz::Log("LOADED " + adInfo.format + ": " + response.description);
  }
}

const vz::FieldTable<FullScreenAdUnit>& FullScreenAdUnit::Fields() {
  static const auto table = vz::FieldTable<FullScreenAdUnit>().Add("adUnitId", &FullScreenAdUnit::adUnitId);
  return table;
}

}  // namespace Obrix::Ads
