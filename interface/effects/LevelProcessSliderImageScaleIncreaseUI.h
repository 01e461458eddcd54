#pragma once
// The delayed pop-in of the bonus-level progress panel: `delay` seconds of real time
// after the enable (it counts while the game is paused), the object grows from nothing
// to full size over `duration` seconds of game time. Disabling resets it to nothing;
// a pop-in still pending from the last enable goes ahead when its delay ends.
#include "platform/core/component.h"
#include "platform/motion/tween/tween.h"

namespace Zerv::UI::LevelProcessSlider {

class ImageScaleIncreaseUI : public vz::Component {
 public:
  float delay = 0.0f;  // scene
  float duration = 1.5f;
  vz::Tween _tween;

  void OnEnable() override;
  void OnDisable() override;

  void StartScaling();
  void ResetThis();
};

}  // namespace Zerv::UI::LevelProcessSlider
