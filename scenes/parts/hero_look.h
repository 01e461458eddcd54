#pragma once
// What the hero looks like: a round, orange little fellow in blue shorts, white gloves and
// red shoes, with big eyes, cheeks, a smile and an antenna, all of primitive meshes. Each
// bone's meshes hang under a "Look" child that takes the power-up scale punch.
#include <memory>
#include <string_view>

#include "platform/core/object.h"
#include "platform/math/color.h"

namespace vz {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace vz

namespace scenes::hero {

// The hero's colours that his small copy on the level map wears too.
inline constexpr vz::Color kSkin{0.98f, 0.58f, 0.18f};
inline constexpr vz::Color kTummy{1.0f, 0.84f, 0.55f};
inline constexpr vz::Color kShorts{0.16f, 0.25f, 0.55f};
inline constexpr vz::Color kGloves{0.96f, 0.96f, 0.96f};
inline constexpr vz::Color kShoes{0.78f, 0.14f, 0.12f};
inline constexpr vz::Color kEyeWhite{1.0f, 1.0f, 1.0f};

struct HeroLook {
  std::shared_ptr<vz::Material> skin, tummy, shorts, gloves, shoes, eyeWhite, pupil, mouth, cheek, antenna;
};

HeroLook MakeLook();

// What the dressing hands back for the scene to bind.
struct Dressed {
  vz::Ref<vz::Transform> eye0, eye1;  // set by the head
  vz::Ref<vz::MeshRenderer> head, body;
};

// Adds the look of the named bone below it.
void DressBone(vz::Transform& bone, std::string_view name, const HeroLook& look, Dressed& out);

// A plain marker for the animated copy's bones (debugging the drives).
void MarkBone(vz::Transform& bone);

}  // namespace scenes::hero
