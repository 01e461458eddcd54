#pragma once
// The countdown before a timed interstitial: shows the seconds left and fills a slider,
// then asks the unit for the "TIME_TRIGGER" interstitial and hides its own object.
// Every activation runs one countdown; its waits are in game time.
#include "platform/core/component.h"
#include "services/ads/InterstitialAdUnit.h"

namespace vz {
class Slider;
class Text;
}  // namespace vz

namespace Obrix::Ads {

class CountdownToAd : public vz::Component {
 public:
  int time = 3;
  vz::Slider* slider = nullptr;
  vz::Text* counterText = nullptr;
  InterstitialAdUnit* adUnit = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SelfActive(bool active);

  vz::Routine DigitalCounter();
  vz::Routine FloatingCounter();
};

}  // namespace Obrix::Ads
