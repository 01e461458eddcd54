/*
 * Dresses a skeleton one bone at a time with primitive meshes. The caller makes one set of
 * materials, then passes it with each bone and its name; the name picks the shapes, which go under
 * a child of the bone rather than on the bone itself. The chest and the head also fill in the
 * renderers and eyes the scene binds to, so that result is complete only once both have been
 * dressed.
 */
#include "scenes/parts/hero_look.h"

#include "gameplay/hero/StickVuviScaleController.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/parts/hero_skeleton.h"
#include "scenes/parts/materials.h"

namespace scenes::hero {
namespace {

using vz::Vector3;

constexpr auto Lit = LitMaterial;

// Position, rotation and scale are all local to the parent, and the scale lands on the new part
// alone. The renderer is returned so that the skull and the torso can be handed back to the scene.
vz::MeshRenderer& Part(vz::Transform& parent, const char* name, vz::PrimitiveType shape, const Vector3& at,
                       const Vector3& scale, const std::shared_ptr<vz::Material>& material,
                       const Vector3& euler = Vector3(0, 0, 0)) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_localPosition(at);
  go.transform().set_localEulerAngles(euler);
  go.transform().set_localScale(scale);
  return go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(shape), material);
}

// The punch sits on this child and not on the bone, so the scaling leaves the bone's own
// transform, and the bones below it, alone. Call it once per bone and hang all of that bone's
// parts on the result, or they would not share one punch.
vz::Transform& LookOf(vz::Transform& bone) {
  vz::GameObject& go = vz::CreateGameObject("Look", &bone);
  auto& punch = go.AddComponent<StickVuviScaleController>();
  punch.scaleFactor = 1.25f;
  return go.transform();
}

// An eye looks along its own +z; the throw turns it toward what the hero watches.
vz::Transform& Eye(vz::Transform& head, const char* name, float x, const HeroLook& look) {
  // The eye's own object keeps unit scale and only its parts are stretched. They are layered by
  // depth, white at 0, pupil at 0.08 and shine at 0.118, so turning the eye swings the pupil and
  // shine round with it.
  vz::GameObject& eye = vz::CreateGameObject(name, &head);
  eye.transform().set_localPosition({x, 0.38f, 0.26f});
  Part(eye.transform(), "White", vz::PrimitiveType::Sphere, {0, 0, 0}, {0.24f, 0.29f, 0.22f}, look.eyeWhite);
  Part(eye.transform(), "Pupil", vz::PrimitiveType::Sphere, {0, 0, 0.08f}, {0.13f, 0.16f, 0.08f}, look.pupil);
  Part(eye.transform(), "Shine", vz::PrimitiveType::Sphere, {0.03f, 0.035f, 0.118f}, Vector3(0.04f), look.eyeWhite);
  return eye.transform();
}

void DressHead(vz::Transform& bone, const HeroLook& look, Dressed& out) {
  vz::Transform& l = LookOf(bone);
  out.head = &Part(l, "Skull", vz::PrimitiveType::Sphere, {0, 0.3f, 0.02f}, Vector3(0.68f), look.skin);
  // Eye 0 is the hero's right eye.
  out.eye0 = &Eye(l, "Eye0", 0.135f, look);
  out.eye1 = &Eye(l, "Eye1", -0.135f, look);
  Part(l, "Mouth", vz::PrimitiveType::Sphere, {0, 0.16f, 0.31f}, {0.16f, 0.06f, 0.06f}, look.mouth);
  Part(l, "Cheek.R", vz::PrimitiveType::Sphere, {0.2f, 0.22f, 0.275f}, {0.09f, 0.06f, 0.03f}, look.cheek);
  Part(l, "Cheek.L", vz::PrimitiveType::Sphere, {-0.2f, 0.22f, 0.275f}, {0.09f, 0.06f, 0.03f}, look.cheek);
  // The -12 degree tilt leans the stalk toward +x. Its half length of 0.09 puts the upper end near
  // (0.04, 0.78), inside the tip sphere placed below, so move the two together.
  Part(l, "Antenna", vz::PrimitiveType::Capsule, {0.02f, 0.69f, 0}, {0.035f, 0.09f, 0.035f}, look.skin, {0, 0, -12});
  Part(l, "Antenna Tip", vz::PrimitiveType::Sphere, {0.05f, 0.8f, 0}, Vector3(0.1f), look.antenna);
}

void DressFoot(vz::Transform& bone, const HeroLook& look) {
  vz::Transform& l = LookOf(bone);
  Part(l, "Shoe", vz::PrimitiveType::Cube, {0, -0.05f, 0.04f}, {0.19f, 0.11f, 0.24f}, look.shoes);
  Part(l, "Toe", vz::PrimitiveType::Sphere, {0, -0.05f, 0.16f}, {0.19f, 0.11f, 0.16f}, look.shoes);
}

// A limb segment: a capsule (2 units long in its mesh) from the joint down.
void DressLimb(vz::Transform& bone, float length, float thickness, const std::shared_ptr<vz::Material>& m) {
  vz::Transform& l = LookOf(bone);
  // The mesh is 2 units long, so half the length is the right y scale, and the same half shifts
  // the top up to the joint. A length of 0.4 gives scale 0.2 and spans 0 to -0.4, slightly past
  // the elbow at -0.37. The lengths passed in must follow the skeleton's joint offsets.
  Part(l, "Limb", vz::PrimitiveType::Capsule, {0, -length * 0.5f, 0}, {thickness, length * 0.5f, thickness}, m);
}

}  // namespace

// Each call makes a fresh set. Parts that use the same entry share one material, so recolouring
// the skin changes the skull, belly, torso, arms, shins and antenna stalk at once.
HeroLook MakeLook() {
  HeroLook look;
  look.skin = Lit("Vuvi Skin", 0.98f, 0.58f, 0.18f);
  look.tummy = Lit("Vuvi Tummy", 1.0f, 0.84f, 0.55f);
  look.shorts = Lit("Vuvi Shorts", 0.16f, 0.25f, 0.55f);
  look.gloves = Lit("Vuvi Gloves", 0.96f, 0.96f, 0.96f);
  look.shoes = Lit("Vuvi Shoes", 0.78f, 0.14f, 0.12f);
  look.eyeWhite = Lit("Vuvi Eye", 1.0f, 1.0f, 1.0f);
  look.pupil = Lit("Vuvi Pupil", 0.04f, 0.04f, 0.07f);
  look.mouth = Lit("Vuvi Mouth", 0.35f, 0.07f, 0.05f);
  look.cheek = Lit("Vuvi Cheek", 1.0f, 0.45f, 0.5f);
  look.antenna = Lit("Vuvi Antenna", 0.78f, 0.14f, 0.12f);
  return look;
}

// A name that matches no branch adds nothing, and bones other than the chest and head leave `out`
// untouched, so one result can be passed through the whole skeleton.
void DressBone(vz::Transform& bone, std::string_view name, const HeroLook& look, Dressed& out) {
  if (name == kPelvis) {
    Part(LookOf(bone), "Shorts", vz::PrimitiveType::Sphere, {0, -0.02f, 0}, {0.5f, 0.36f, 0.38f}, look.shorts);
  } else if (name == kSpine) {
    vz::Transform& l = LookOf(bone);
    Part(l, "Belly", vz::PrimitiveType::Sphere, {0, 0.13f, 0.01f}, {0.52f, 0.5f, 0.44f}, look.skin);
    Part(l, "Tummy", vz::PrimitiveType::Sphere, {0, 0.12f, 0.11f}, {0.34f, 0.36f, 0.22f}, look.tummy);
  } else if (name == kChest) {
    out.body = &Part(LookOf(bone), "Torso", vz::PrimitiveType::Sphere, {0, 0.22f, 0}, {0.6f, 0.62f, 0.5f}, look.skin);
  } else if (name == kHead) {
    DressHead(bone, look, out);
  } else if (name == kUpperArmR || name == kUpperArmL) {
    DressLimb(bone, 0.4f, 0.17f, look.skin);
  } else if (name == kLowerArmR || name == kLowerArmL) {
    DressLimb(bone, 0.34f, 0.15f, look.skin);
  } else if (name == kHandR || name == kHandL) {
    Part(LookOf(bone), "Glove", vz::PrimitiveType::Sphere, {0, -0.09f, 0}, {0.2f, 0.22f, 0.2f}, look.gloves);
  } else if (name == kUpperLegR || name == kUpperLegL) {
    DressLimb(bone, 0.44f, 0.21f, look.shorts);
  } else if (name == kLowerLegR || name == kLowerLegL) {
    DressLimb(bone, 0.42f, 0.17f, look.skin);
  } else if (name == kFootR || name == kFootL) {
    DressFoot(bone, look);
  }
}

void MarkBone(vz::Transform& bone) {
  // Made on the first call and shared by all markers after that.
  static const auto grey = std::make_shared<vz::Material>(vz::Color(0.6f, 0.6f, 0.6f, 1.0f), vz::ShaderKind::Unlit);
  Part(bone, "Marker", vz::PrimitiveType::Sphere, {0, 0, 0}, Vector3(0.08f), grey);
}

}  // namespace scenes::hero
