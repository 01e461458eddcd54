#pragma once
// The tutorial's swiping hand: it swings along x about its parent's origin (its own
// starting x is not used) and rocks the parent back and forth about the parent's z axis,
// for as long as it lives.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace vz {
class RectTransform;
}

class swipeHand : public vz::Component {
 public:
  static constexpr float kSwingUnit = 120.0f;  // interface units per moveFactors
  static constexpr float kRockUnit = 20.0f;    // degrees of rocking per rotateSpeed

  float moveFactors = 1.0f;  // scene
  float moveSpeed = 1.0f;    // radians of the swing per second
  float rotateSpeed = 1.0f;
  vz::Ref<vz::RectTransform> rect;
  vz::Vector3 firstPos{0, 0, 0};

  void Start() override;

  vz::Routine swipeMove();
};
