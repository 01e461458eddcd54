#pragma once
// Where things stand in the game scene. The play happens in the x-y plane (z = 0) inside
// the throw's play area (VarovazuMovement's bounds): the building rises on its platform in
// the middle of the area, the hero stands on his start pad below it, and the floor, the
// side walls and the ceiling lie just outside the area, so that a hammer which comes to
// rest against one of them lies outside it and a press there turns the hero back in. The
// camera looks along +z.
#include "gameplay/hammer/VarovazuMovement.h"
#include "platform/math/math.h"

namespace scenes::layout {

// The throw's play area.
inline constexpr float kPlayLeft = VarovazuMovement::kLeftX;
inline constexpr float kPlayRight = VarovazuMovement::kRightX;
inline constexpr float kPlayBottom = VarovazuMovement::kFloorY;
inline constexpr float kPlayTop = VarovazuMovement::kCeilingY;
inline constexpr float kPlayMidX = (kPlayLeft + kPlayRight) * 0.5f;

// The floor (tagged "Ground"): its surface a metre under the area's bottom, so that a
// press on a hammer lying there puts the hero standing on it.
inline constexpr float kFloorY = kPlayBottom - 1.0f;
// The faces of the walls (the wall layer): a hammer of any size resting against a side
// wall lies past the area's side; the ceiling is a metre over its top.
inline constexpr float kLeftWallX = kPlayLeft - 1.5f;
inline constexpr float kRightWallX = kPlayRight + 1.5f;
inline constexpr float kCeilingY = kPlayTop + 1.0f;
inline constexpr float kBackWallZ = 2.5f;
// How thick the floor, the side walls and the ceiling are. The hammer's sweep against
// fast travel follows its grip while its head leads by a metre and a half, so a head can
// sink that far into a bound in one step: from a thin one it would be pushed out on the
// far side, out of the play for good.
inline constexpr float kBoundThickness = 8.0f;

// The builder's position: row 0 of the bricks, columns centred on the area. The tallest
// building (about 14 units) ends under the ceiling.
inline constexpr vz::Vector3 kBuilder{kPlayMidX, -2.75f, 0.0f};
// The platform the building stands on: its top is under row 0's bricks.
inline constexpr vz::Vector3 kPlatformSize{22.0f, 0.7f, 4.0f};
inline constexpr vz::Vector3 kPlatformCentre{kPlayMidX, kBuilder.y - 0.25f - kPlatformSize.y * 0.5f, 0.0f};

// The hero starts on a low pad under the building: standing there, his pelvis is above
// the deep-fall height, so the first deep fall is a real one, down to the floor.
inline constexpr vz::Vector3 kStartPadSize{2.6f, 0.65f, 2.6f};
inline constexpr float kStartPadTop = kFloorY + kStartPadSize.y;
inline constexpr vz::Vector3 kHeroStart{kPlayMidX, kStartPadTop, 0.0f};

// The character chosen in the store stands on the floor beside the hero's pad, a little
// toward the camera, clear of the obstacles' pillars.
inline constexpr vz::Vector3 kStoreModelAt{kPlayMidX + 3.3f, kFloorY, -1.6f};

// The fixed camera of the start panel, before the camera rig takes over: the building
// and the hero in the open band between the top bar and the start panel's texts.
inline constexpr vz::Vector3 kCameraPosition{kPlayMidX, -1.8f, -45.0f};
inline constexpr vz::Vector3 kCameraLookAt{kPlayMidX, -1.8f, 0.0f};

// Canvas units at the bottom of the screen that the advertising banner covers.
inline constexpr float kBannerStrip = 150.0f;

}  // namespace scenes::layout
