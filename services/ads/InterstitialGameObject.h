#pragma once
// The scene's side of interstitials: shows the countdown object when the time trigger
// fires, and binds interstitial placements to buttons. The unit is an asset that
// outlives the scene, so the timer handler leaves with this component.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/ads/InterstitialAdUnit.h"

namespace vz {
class Button;
class GameObject;
}  // namespace vz

namespace Obrix::Ads {

struct InterstitialPlacement {
  std::string placementName;
  vz::Ref<vz::Button> showButton;
};

class InterstitialGameObject : public vz::Component {
 public:
  InterstitialAdUnit* adUnit = nullptr;
  std::vector<InterstitialPlacement> placements;
  vz::GameObject* timer = nullptr;  // the countdown object, inactive until the timer fires

  void Start() override;
  void OnDestroy() override;

  void ActivateTimer();

 private:
  bool subscribed_ = false;
};

}  // namespace Obrix::Ads
