/*
 * Advances a percent along the spline by speed times scaled frame time and poses the object there.
 * Start and SetPercent only place the object; Update also raises triggers and the end event, after
 * the move, so handlers see the new pose.
 */
#include "platform/motion/spline/spline_follower.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace vz {

void SplineFollower::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  ApplyPose();
}

void SplineFollower::Start() { ApplyPose(); }

void SplineFollower::Update() {
  if (!follow || !spline || followSpeed == 0.0f) return;
  double from = percent_;
  percent_ = spline->Travel(from, static_cast<double>(followSpeed) * Time::deltaTime());
  // At an end Travel clamps to the same percent, so this return keeps onEndReached from firing
  // again every frame.
  if (percent_ == from) return;
  ApplyPose();
  spline->RaiseCrossed(from, percent_);
  if (percent_ == 0.0 || percent_ == 1.0) onEndReached.Raise();
}

void SplineFollower::ApplyPose() {
  if (!spline) return;
  Vector3 position = spline->EvaluatePosition(percent_);
  if (applyRotation) {
    Vector3 direction = spline->EvaluateDirection(percent_);
    if (followSpeed < 0.0f) direction = -direction;
    transform().SetPositionAndRotation(position, quat::LookRotation(direction));
  } else {
    transform().set_position(position);
  }
}

}  // namespace vz
