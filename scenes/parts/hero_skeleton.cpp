#include "scenes/parts/hero_skeleton.h"

namespace scenes::hero {

using vz::Vector3;

// A round-bellied figure 2.5 m tall (the floor is 9 m below the building's first row).
// A heavy pelvis carries the aiming pose while the limbs hang from it; heavy feet keep
// the mass ratios down the legs small enough for the solver to stand him without creep.
// Drives are overdamped (damper/spring about 0.04 s): the body follows the animation
// within a few physics steps without ringing.
const std::array<BoneData, 16>& Bones() {
  static const std::array<BoneData, 16> bones{{
      {kPelvis, "", {0, 0, 0}, Shape::Box, {0.42f, 0.26f, 0.28f}, {0, 0, 0}, 14.0f, 0, 0},
      {kSpine, kPelvis, {0, 0.13f, 0}, Shape::Capsule, {0.2f, 0.42f, 0}, {0, 0.14f, 0}, 2.5f, 1600, 60},
      {kChest, kSpine, {0, 0.28f, 0}, Shape::Capsule, {0.25f, 0.6f, 0}, {0, 0.2f, 0}, 3.0f, 1300, 50},
      {kHead, kChest, {0, 0.47f, 0}, Shape::Capsule, {0.31f, 0.64f, 0}, {0, 0.3f, 0}, 1.5f, 450, 18},
      {kUpperArmR, kChest, {0.3f, 0.36f, 0}, Shape::Capsule, {0.085f, 0.42f, 0}, {0, -0.18f, 0}, 0.8f, 260, 10},
      {kLowerArmR, kUpperArmR, {0, -0.37f, 0}, Shape::Capsule, {0.075f, 0.38f, 0}, {0, -0.16f, 0}, 0.6f, 160, 6},
      {kHandR, kLowerArmR, {0, -0.33f, 0}, Shape::Capsule, {0.1f, 0.22f, 0}, {0, -0.08f, 0}, 0.35f, 60, 2.5f},
      {kUpperArmL, kChest, {-0.3f, 0.36f, 0}, Shape::Capsule, {0.085f, 0.42f, 0}, {0, -0.18f, 0}, 0.8f, 260, 10},
      {kLowerArmL, kUpperArmL, {0, -0.37f, 0}, Shape::Capsule, {0.075f, 0.38f, 0}, {0, -0.16f, 0}, 0.6f, 160, 6},
      {kHandL, kLowerArmL, {0, -0.33f, 0}, Shape::Capsule, {0.1f, 0.22f, 0}, {0, -0.08f, 0}, 0.35f, 60, 2.5f},
      {kUpperLegR, kPelvis, {0.13f, -0.1f, 0}, Shape::Capsule, {0.1f, 0.46f, 0}, {0, -0.21f, 0}, 1.4f, 1600, 60},
      {kLowerLegR, kUpperLegR, {0, -0.43f, 0}, Shape::Capsule, {0.085f, 0.44f, 0}, {0, -0.2f, 0}, 2.0f, 1300, 50},
      {kFootR, kLowerLegR, {0, -0.4f, 0}, Shape::CapsulePairZ, {0.05f, 0.3f, 0.05f}, {0, -0.05f, 0.06f}, 3.0f, 320, 12},
      {kUpperLegL, kPelvis, {-0.13f, -0.1f, 0}, Shape::Capsule, {0.1f, 0.46f, 0}, {0, -0.21f, 0}, 1.4f, 1600, 60},
      {kLowerLegL, kUpperLegL, {0, -0.43f, 0}, Shape::Capsule, {0.085f, 0.44f, 0}, {0, -0.2f, 0}, 2.0f, 1300, 50},
      {kFootL, kLowerLegL, {0, -0.4f, 0}, Shape::CapsulePairZ, {0.05f, 0.3f, 0.05f}, {0, -0.05f, 0.06f}, 3.0f, 320, 12},
  }};
  return bones;
}

const BoneData* FindBone(std::string_view name) {
  for (const BoneData& b : Bones()) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

Vector3 RestOffset(std::string_view bone) {
  Vector3 offset(0, 0, 0);
  for (const BoneData* b = FindBone(bone); b && !b->parent.empty(); b = FindBone(b->parent)) offset += b->position;
  return offset;
}

float PelvisHeight() {
  const BoneData* foot = FindBone(kFootR);
  return -(RestOffset(kFootR).y + foot->centre.y - foot->size.x);
}

}  // namespace scenes::hero
