#pragma once
// Carries its object along a spline path at a speed in world units per second (scaled
// time; negative goes back, 0 stands), firing the path's triggers it crosses on the way.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/motion/spline/spline_path.h"

namespace vz {

class SplineFollower : public Component {
 public:
  Ref<SplinePath> spline;
  float followSpeed = 1.0f;
  bool follow = true;
  bool applyRotation = true;  // face along the path
  Event<> onEndReached;       // arriving at either end while moving

  double percent() const { return percent_; }
  // Moves there at once, firing no trigger.
  void SetPercent(double percent);

  void Start() override;
  void Update() override;

 private:
  void ApplyPose();

  double percent_ = 0.0;
};

}  // namespace vz
