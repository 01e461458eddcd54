#pragma once
// The pacing of interstitial advertisements, remotely tunable.
#include <vector>

#include "services/gameops/VariableGroup.h"

namespace Obrix::Ads {

class InterstitialSettings : public GameOps::VariableGroupOf<InterstitialSettings> {
 public:
  bool disabled = false;          // every interstitial show is skipped
  float frequencyThreshold = 30;  // seconds: least time between interstitials, and the timed wait
  std::vector<int> skipScenes;    // build indexes of scenes without interstitials
  float initialDelay = 0;         // seconds: first run only, the grace time after start

  static const vz::FieldTable<InterstitialSettings>& Fields();
};

}  // namespace Obrix::Ads
