#pragma once
// Where the level map's road runs, in the map's own space: one point every kPointStep
// along z, swinging from side to side, with a stretch of road before the first point and
// after the last, up to the castle.
#include <cmath>

#include "platform/math/math.h"
#include "scenes/parts/map.h"

namespace scenes::map_layout {

inline constexpr float kPointStep = 3.4f;
inline constexpr float kRoadSwing = 1.5f;
inline constexpr float kRoadBend = 0.8f;    // radians of the swing per point
inline constexpr float kPathHeight = 0.1f;  // the walker's feet
inline constexpr float kRoadWidth = 1.15f;
inline constexpr float kRoadLeadIn = 2.0f;   // points' worth of road before the first point
inline constexpr float kRoadLeadOut = 2.0f;  // and after the last, up to the castle

inline vz::Vector3 PointPlace(int index) {
  const float i = static_cast<float>(index);
  return {kRoadSwing * std::sin(i * kRoadBend), kPathHeight, i * kPointStep};
}

inline float RoadEnd() { return PointPlace(kMapPointCount - 1).z + kPointStep * kRoadLeadOut; }

// The side of a point its label takes: the one toward the middle of the map, where the
// view has room.
inline float LabelSide(int index) { return PointPlace(index).x > 0.0f ? -1.0f : 1.0f; }

}  // namespace scenes::map_layout
