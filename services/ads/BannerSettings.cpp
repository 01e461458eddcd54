/*
 * Gives the banner's remote switch its key, in a table built once on first use.
 */
#include "services/ads/BannerSettings.h"

namespace Obrix::Ads {

const vz::FieldTable<BannerSettings>& BannerSettings::Fields() {
  static const auto table = vz::FieldTable<BannerSettings>().Add("disabled", &BannerSettings::disabled);
  return table;
}

}  // namespace Obrix::Ads
