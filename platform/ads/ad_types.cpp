/*
 * Maps formats to literal text, so the returned view stays valid; other values give "UNKNOWN".
 */
#include "platform/ads/ad_types.h"

namespace vz::ads {

std::string_view FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
  }
  return "UNKNOWN";
}

}  // namespace vz::ads
