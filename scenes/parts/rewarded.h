#pragma once
// Rewarded-advertisement placements gathered while the game scene is built. Each part
// that owns an advertisement button adds its placement here; the ads part then hands the
// whole list to the scene's rewarded-advertisement binder, so no part needs another's.
#include <functional>
#include <string>
#include <vector>

namespace vz {
class Button;
}

namespace scenes {

struct RewardedPlacementEntry {
  std::string name;                // the placement name reported with the impression
  vz::Button* button = nullptr;    // the button whose click asks for the advertisement
  std::function<void()> onReward;  // the reward, run when the service grants it
  std::function<void()> onFailed;  // run when no advertisement could be shown
};

using RewardedPlacements = std::vector<RewardedPlacementEntry>;

}  // namespace scenes
