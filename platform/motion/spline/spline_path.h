#pragma once
// A smooth path through points (centripetal Catmull-Rom, so it never loops or cusps
// between close points), measured by arc length: a percent is a fraction of the length.
// Points are in the object's local space; positions come out in world space.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/motion/spline/spline_trigger.h"

namespace vz {

class SplinePath : public Component {
 public:
  std::vector<SplineTriggerGroup> triggerGroups;

  void SetPoints(std::vector<Vector3> localPoints);
  const std::vector<Vector3>& points() const { return points_; }

  double length() const;
  Vector3 EvaluatePosition(double percent) const;
  Vector3 EvaluateDirection(double percent) const;  // unit tangent, forward
  // The percent reached by going `distance` along the path from `percent` (negative goes
  // back), clamped to the ends.
  double Travel(double percent, double distance) const;
  // The percent of the point of the path nearest to `worldPoint`.
  double Project(const Vector3& worldPoint) const;

  // Calls the handlers of every enabled trigger crossed going from `from` to `to`, in
  // the order they are met.
  void RaiseCrossed(double from, double to);

 private:
  struct Sample {
    double distance;  // from the start, world units
    int segment;
    float u;  // curve parameter within the segment, 0..1
    Vector3 world;
  };
  void Rebuild() const;
  Vector3 LocalAt(int segment, float u) const;
  Vector3 LocalAtPercent(double percent) const;

  std::vector<Vector3> points_;
  mutable std::vector<Sample> samples_;
  mutable unsigned long long builtVersion_ = 0;  // transform version the table is for
  mutable bool dirty_ = true;
};

}  // namespace vz
