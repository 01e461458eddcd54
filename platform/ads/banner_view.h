#pragma once
// A banner: a strip across the bottom (or top) centre of the screen in the banner's
// background colour.
#include "platform/ads/ad_types.h"
#include "platform/math/color.h"

namespace vz {
class GameObject;
}

namespace vz::ads {

GameObject& OpenBannerView(BannerPosition position, Color background, const AdInfo& ad);

}  // namespace vz::ads
