/*
 * Supplies the simulated service's settings: Fields ties names to members for loading, FromAsset
 * returns a copy of the loaded asset or the defaults, and Headless derives a quick variant from
 * either. None of them changes the object or asset it starts from.
 */
#include "platform/ads/ad_service_options.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace vz::ads {

// Each wait is capped, not replaced, so a setting already below `headlessSeconds` stays. With the
// defaults the start drops from 0.5 to 0.2, and both load limits become 0.2, which makes the
// latency fixed.
AdServiceOptions AdServiceOptions::Headless() const {
  AdServiceOptions fast = *this;
  fast.initializeSeconds = std::min(initializeSeconds, headlessSeconds);
  fast.loadSecondsMin = std::min(loadSecondsMin, headlessSeconds);
  fast.loadSecondsMax = std::min(loadSecondsMax, headlessSeconds);
  fast.interstitialSeconds = std::min(interstitialSeconds, headlessSeconds);
  fast.rewardedSeconds = std::min(rewardedSeconds, headlessSeconds);
  fast.showScreens = false;
  fast.closesByItself = true;
  return fast;
}

// Built once, on the first call. `showScreens` and `closesByItself` have no entry, so they are set
// in code; a new member needs a line here before this table can fill it.
const FieldTable<AdServiceOptions>& AdServiceOptions::Fields() {
  static const auto table = FieldTable<AdServiceOptions>()
                                .Add("fillRate", &AdServiceOptions::fillRate)
                                .Add("initializeSeconds", &AdServiceOptions::initializeSeconds)
                                .Add("loadSecondsMin", &AdServiceOptions::loadSecondsMin)
                                .Add("loadSecondsMax", &AdServiceOptions::loadSecondsMax)
                                .Add("interstitialSeconds", &AdServiceOptions::interstitialSeconds)
                                .Add("rewardedSeconds", &AdServiceOptions::rewardedSeconds)
                                .Add("revenueMin", &AdServiceOptions::revenueMin)
                                .Add("revenueMax", &AdServiceOptions::revenueMax)
                                .Add("seed", &AdServiceOptions::seed)
                                .Add("networks", &AdServiceOptions::networks)
                                .Add("headlessSeconds", &AdServiceOptions::headlessSeconds)
                                .Add("testDevice", &AdServiceOptions::testDevice);
  return table;
}

AdServiceOptions AdServiceOptions::FromAsset(const std::string& path) {
  if (const AdServiceOptions* asset = Resources::Load<AdServiceOptions>(path)) return *asset;
  LogError("ads: the service settings \"" + path + "\" could not be loaded; using the built-in values");
  return AdServiceOptions{};
}

}  // namespace vz::ads
