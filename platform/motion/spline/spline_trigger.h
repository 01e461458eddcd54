#pragma once
// A point on a spline path, at a fraction of its length, that calls its bound handlers
// when a follower crosses it in its direction.
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace vz {

enum class SplineTriggerDirection { Forward, Backward, Both };

struct SplineTrigger {
  std::string name;
  double position = 0.0;  // 0..1 along the path's length
  bool enabled = true;
  SplineTriggerDirection direction = SplineTriggerDirection::Forward;
  Event<> onCross;

  // Moving from `from` to `to`, does the follower cross this point? Leaving it does not
  // count, arriving on it does.
  bool CrossedBy(double from, double to) const;
};

struct SplineTriggerGroup {
  std::string name;
  bool enabled = true;
  std::vector<SplineTrigger> triggers;
};

}  // namespace vz
