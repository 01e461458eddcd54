#include "interface/effects/LevelProcessSliderImageScaleIncreaseUI.h"

#include "platform/motion/tween/shortcuts.h"
#include "platform/motion/tween/tweens.h"

namespace Zerv::UI::LevelProcessSlider {

void ImageScaleIncreaseUI::OnEnable() {
  transform().set_localScale({0, 0, 0});
  // A tween-timed call rather than an Invoke: it must count real time, and it is not
  // cancelled by a disable.
  vz::Tweens::DelayedCall(
      delay, [this] { StartScaling(); }, true)
      .SetTarget(*this);
}

void ImageScaleIncreaseUI::StartScaling() { _tween = vz::DOScale(transform(), 1.0f, duration); }

void ImageScaleIncreaseUI::OnDisable() { ResetThis(); }

void ImageScaleIncreaseUI::ResetThis() {
  _tween.Kill(false);
  transform().set_localScale({0, 0, 0});
}

}  // namespace Zerv::UI::LevelProcessSlider
