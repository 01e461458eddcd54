#pragma once
// Where the off-screen brick pointer sits and how its arrow turns, from screen points in
// pixels (origin at the lower-left corner).
#include "platform/math/math.h"

namespace pointer_placement {

// Bricks closer than this to an edge count as off screen.
inline constexpr float kScreenMargin = 50.0f;
// The pointer stays this far inside every edge.
inline constexpr int kEdgeInset = 60;

// Strictly inside the margin on all four sides.
bool IsOnScreen(const vz::Vector3& screenPoint, int screenWidth, int screenHeight);

// The pointer's anchored position relative to the screen centre, clamped inside the
// inset. Integer halves of the screen size, as a canvas of one unit per pixel has them.
vz::Vector2 AnchoredPosition(const vz::Vector3& screenPoint, int screenWidth, int screenHeight);

// Degrees the arrow is turned away from straight up for a direction; 0 for a zero
// direction. The arrow's rotation about the screen normal is 180 minus this.
float ArrowAngle(const vz::Vector3& direction);

}  // namespace pointer_placement
