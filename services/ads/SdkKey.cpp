/*
 * Looks the key asset up through the resource loader on each call and returns a copy of its text.
 */
#include "services/ads/SdkKey.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace Obrix::Ads {

std::string SdkKey::Read(const std::string& path) {
  if (const SdkKey* asset = vz::Resources::Load<SdkKey>(path)) return asset->sdkKey;
  vz::LogError("ads: the key asset \"" + path + "\" could not be loaded; advertising stays off");
  return {};
}

}  // namespace Obrix::Ads
