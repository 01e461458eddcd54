#pragma once
// A rewarded placement of the scene: its name, the button that asks for it, and the
// calls for a reward earned and for no advertisement to show.
#include <string>

#include "platform/core/object.h"
#include "services/ads/Calls.h"

namespace vz {
class Button;
}

namespace Obrix::Ads {

struct RewardedPlacement {
  std::string placementName;
  vz::Ref<vz::Button> showButton;
  Calls onRewardReceived;
  Calls onRewardFailed;
};

}  // namespace Obrix::Ads
