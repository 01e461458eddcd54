/*
 * Tests a move against a half-open interval, so forward steps 0.4 to 0.5 and 0.5 to 0.6 cross 0.5
 * once.
 */
#include "platform/motion/spline/spline_trigger.h"

namespace vz {

bool SplineTrigger::CrossedBy(double from, double to) const {
  if (to > from) {
    return direction != SplineTriggerDirection::Backward && from < position && position <= to;
  }
  if (to < from) {
    return direction != SplineTriggerDirection::Forward && to <= position && position < from;
  }
  return false;
}

}  // namespace vz
