#pragma once
// How the simulated advertising service behaves: its fill rate, how long loads and the
// start take, how long full-screen advertisements run, and its random seed. Read from
// the asset "Settings/AdService"; headless runs and tests shorten the waits.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

namespace vz::ads {

struct AdServiceOptions : DataAsset {
  double fillRate = 0.9;           // chance that a load finds an advertisement
  float initializeSeconds = 0.5f;  // from Initialize to the initialisation report
  float loadSecondsMin = 0.5f;     // a load's latency, uniformly in [min, max]
  float loadSecondsMax = 2.0f;
  float interstitialSeconds = 5.0f;  // until the close button appears
  float rewardedSeconds = 15.0f;     // until the reward is granted
  double revenueMin = 0.002;         // USD per impression
  double revenueMax = 0.03;
  std::uint64_t seed = 0xADD5;
  std::vector<std::string> networks{"Sim Exchange", "Sim Video", "Sim Display"};
  // Headless runs have nobody to watch: every wait becomes this short.
  float headlessSeconds = 0.2f;
  // Whether the service puts its screens (banner, advertisement, debugger) on screen.
  bool showScreens = true;
  // The mediation debugger is a tool for test devices: on a player's machine the request
  // is only logged, as the real service shows it only to registered test devices.
  bool testDevice = false;
  // A full-screen advertisement closes by itself once it has run out.
  bool closesByItself = false;

  // With no screen to draw on: every wait cut to `headlessSeconds`, nothing drawn, and
  // advertisements that close by themselves (nobody is there to tap).
  AdServiceOptions Headless() const;

  static const FieldTable<AdServiceOptions>& Fields();
  // The asset, or the defaults (the error logged) when it is missing or broken.
  static AdServiceOptions FromAsset(const std::string& path = "Settings/AdService");
};

}  // namespace vz::ads
