#pragma once
// The full-screen advertisement: a canvas over everything that counts its seconds down
// (in real time: the game behind it is paused), then offers its close button. A
// rewarded one can be skipped early, without the reward.
#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace vz

namespace vz::ads {

class FullScreenAdView : public Component {
 public:
  AdFormat format = AdFormat::Interstitial;
  float seconds = 5;
  Ref<Text> countdown;
  Ref<Slider> progress;
  Ref<Button> close;
  Ref<Button> skip;

  void Update() override;

 private:
  float elapsed_ = 0;
  bool finished_ = false;
};

GameObject& OpenFullScreenAdView(AdFormat format, const AdInfo& ad, float seconds);
// The close button once it shows; null before.
Button* FullScreenAdCloseButton(GameObject& view);

}  // namespace vz::ads
