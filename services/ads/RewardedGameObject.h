#pragma once
// Binds the scene's rewarded placements to their buttons: a click asks the rewarded
// unit for a show with the placement's name and calls.
#include <vector>

#include "platform/core/component.h"
#include "services/ads/RewardedAdUnit.h"
#include "services/ads/RewardedPlacement.h"

namespace Obrix::Ads {

class RewardedGameObject : public vz::Component {
 public:
  RewardedAdUnit* adUnit = nullptr;
  std::vector<RewardedPlacement> placements;

  // The last placement is bound first, so on a shared button it shows first.
  void Start() override;
};

}  // namespace Obrix::Ads
