#include "interface/effects/ImageScaleIncreaseUI.h"

#include "platform/motion/tween/shortcuts.h"

void ImageScaleIncreaseUI::OnEnable() {
  transform().set_localScale({0, 0, 0});
  _tween = vz::DOScale(transform(), 1.0f, kDuration);
}

// Left where it stands: the next enable starts again from nothing.
void ImageScaleIncreaseUI::OnDisable() { _tween.Kill(false); }
