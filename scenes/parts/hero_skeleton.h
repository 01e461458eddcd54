#pragma once
// The hero's skeleton as data: sixteen bones of one shape for both copies (the physical
// one of bodies and joints, the animated one of bare transforms), with their sizes, masses
// and joint drives. The hero is built facing +z, his right along +x, in metres; the scene
// turns him to face the camera.
#include <array>
#include <string_view>

#include "platform/math/math.h"

namespace scenes::hero {

// CapsulePairZ: two capsules side by side along z, like the runners of a sledge. A foot
// standing on them does not creep over the floor the way a box sole does.
enum class Shape { Box, Capsule, CapsulePairZ };

struct BoneData {
  std::string_view name;
  std::string_view parent;  // empty for the pelvis, the root of both skeletons
  vz::Vector3 position;     // local, from the parent bone's origin (its joint)
  Shape shape;
  // Box: the size; capsule: (radius, height, unused), along y; pair: (radius, length,
  // half the spacing).
  vz::Vector3 size;
  vz::Vector3 centre;  // of the collider, local
  float mass;
  // Slerp drive toward the animated copy (torque per radian, per radian per second).
  float spring;
  float damper;
};

// Parents before children, the pelvis first.
const std::array<BoneData, 16>& Bones();
const BoneData* FindBone(std::string_view name);

// Bone names the scene and the clips share.
inline constexpr std::string_view kPelvis = "Pelvis";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kUpperArmR = "UpperArm.R";
inline constexpr std::string_view kLowerArmR = "LowerArm.R";
inline constexpr std::string_view kHandR = "Hand.R";
inline constexpr std::string_view kUpperArmL = "UpperArm.L";
inline constexpr std::string_view kLowerArmL = "LowerArm.L";
inline constexpr std::string_view kHandL = "Hand.L";
inline constexpr std::string_view kUpperLegR = "UpperLeg.R";
inline constexpr std::string_view kLowerLegR = "LowerLeg.R";
inline constexpr std::string_view kFootR = "Foot.R";
inline constexpr std::string_view kUpperLegL = "UpperLeg.L";
inline constexpr std::string_view kLowerLegL = "LowerLeg.L";
inline constexpr std::string_view kFootL = "Foot.L";

// Where the hammer sits in a hand, from the hand's joint.
inline constexpr vz::Vector3 kGrip{0.0f, -0.12f, 0.0f};
// From the soles up to the pelvis's joint in the rest pose.
float PelvisHeight();
// A bone's position from the pelvis in the rest pose (the hero's own frame).
vz::Vector3 RestOffset(std::string_view bone);

}  // namespace scenes::hero
