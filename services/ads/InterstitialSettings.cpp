/*
 * Pairs each pacing value with the text key it is listed under. The keys are separate strings, so
 * renaming a member does not change them. The table is built once.
 */
#include "services/ads/InterstitialSettings.h"

namespace Obrix::Ads {

const vz::FieldTable<InterstitialSettings>& InterstitialSettings::Fields() {
  static const auto table = vz::FieldTable<InterstitialSettings>()
                                .Add("disabled", &InterstitialSettings::disabled)
                                .Add("frequencyThreshold", &InterstitialSettings::frequencyThreshold)
                                .Add("skipScenes", &InterstitialSettings::skipScenes)
                                .Add("initialDelay", &InterstitialSettings::initialDelay);
  return table;
}

}  // namespace Obrix::Ads
