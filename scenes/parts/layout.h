#pragma once
// Where things stand in the game scene. The play happens in the x-y plane (z = 0): the
// hero stands on the floor, the building rises on its platform above and in front of
// him, and the camera looks along +z at both.
#include "platform/math/math.h"

namespace scenes::layout {

// The builder's position: row 0 of the bricks, columns centred on x = 0.
inline constexpr vz::Vector3 kBuilder{0.0f, 0.0f, 0.0f};
// The platform the building stands on: its top is under row 0's bricks.
inline constexpr vz::Vector3 kPlatformCentre{0.0f, -0.85f, 0.0f};
inline constexpr vz::Vector3 kPlatformSize{22.0f, 1.2f, 4.0f};
// The floor (tagged "Ground"): its surface height.
inline constexpr float kFloorY = -9.0f;
// The hero stands here at the start of a level.
inline constexpr vz::Vector3 kHeroStart{0.0f, kFloorY, 0.0f};
// Walls (layer 10) close the play area: a hammer that misses the building hits one.
inline constexpr float kSideWallX = 16.0f;
inline constexpr float kBackWallZ = 2.5f;
inline constexpr float kCeilingY = 26.0f;
// The fixed camera of a level before the camera rig takes over.
inline constexpr vz::Vector3 kCameraPosition{0.0f, 3.0f, -34.0f};
inline constexpr vz::Vector3 kCameraLookAt{0.0f, 2.0f, 0.0f};

// Canvas units at the bottom of the screen that the advertising banner covers.
inline constexpr float kBannerStrip = 150.0f;

}  // namespace scenes::layout
