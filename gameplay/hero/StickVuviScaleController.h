#pragma once
// A short scale punch of its object on every PowerUp (a paid upgrade, a shop item): grow
// to scaleFactor times the rest scale in 0.1 s, then back in 0.1 s.
#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/motion/tween/ease.h"
#include "platform/motion/tween/tween.h"

class StickVuviScaleController : public vz::Component {
 public:
  static constexpr float kHalfDuration = 0.1f;

  vz::Tween _tween;  // the last grow tween
  vz::Vector3 vector3One{1, 1, 1};
  float scaleFactor = 1.2f;              // scene data
  vz::Ease ease0 = vz::Ease::OutBack;    // scene data: grow
  vz::Ease ease1 = vz::Ease::InOutSine;  // scene data: shrink

  void Start() override;
  void PowerUp();
};
