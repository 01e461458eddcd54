#pragma once
// Pops its object in from nothing to full size over 1.5 s each time it is enabled.
#include "platform/core/component.h"
#include "platform/motion/tween/tween.h"

class ImageScaleIncreaseUI : public vz::Component {
 public:
  static constexpr float kDuration = 1.5f;

  vz::Tween _tween;

  void OnEnable() override;
  void OnDisable() override;
};
