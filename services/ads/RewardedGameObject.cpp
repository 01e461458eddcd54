/*
 * Wires each placement's button to a show request on the rewarded unit, once, when the component
 * starts; without a unit no listener is added.
 */
#include "services/ads/RewardedGameObject.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace Obrix::Ads {

void RewardedGameObject::Start() {
  if (!adUnit) {
    vz::LogError("RewardedGameObject \"" + gameObject().name() + "\": no rewarded unit; its buttons do nothing");
    return;
  }
  for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
    vz::Button* button = it->showButton.get();
    if (!button) {
      vz::LogError("RewardedGameObject: placement \"" + it->placementName + "\" has no button; skipped");
      continue;
    }
    // The listener keeps this address, so `placements` must not grow, shrink or be reassigned once
    // Start has run.
    const RewardedPlacement* placement = &*it;
    button->AddListener(this, [this, placement] {
      adUnit->Show(placement->placementName, placement->onRewardReceived, placement->onRewardFailed);
    });
  }
}

}  // namespace Obrix::Ads
