/*
 * Builds the visible shapes of the hero from primitive meshes and hangs them on bones that already
 * exist. The caller makes one set of materials with MakeLook, then passes it to DressBone for each
 * bone, which picks the shapes by the bone's name. The same Dressed goes along through those calls
 * and collects the eyes, the head renderer and the body renderer as their bones come up. MarkBone
 * is the plain alternative and needs no materials from the caller.
 */
#include "scenes/parts/hero_look.h"

#include "gameplay/hero/StickVuviScaleController.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/parts/hero_skeleton.h"
#include "scenes/parts/shape_kit.h"

namespace scenes::hero {
namespace {

using shape::Lit;
using shape::Part;
using vz::Color;
using vz::Vector3;

// Each call adds another "Look" child, so a bone with several meshes must call this once and keep
// the result. Scaling this child instead of the bone leaves the bones below it at their own size.
vz::Transform& LookOf(vz::Transform& bone) {
  vz::GameObject& go = vz::CreateGameObject("Look", &bone);
  auto& punch = go.AddComponent<StickVuviScaleController>();
  punch.scaleFactor = 1.25f;
  return go.transform();
}

// An eye looks along its own +z; the throw turns it toward what the hero watches.
vz::Transform& Eye(vz::Transform& head, const char* name, float x, const HeroLook& look) {
  vz::GameObject& eye = shape::Node(name, head, {x, 0.38f, 0.26f});
  Part("White", eye.transform(), vz::PrimitiveType::Sphere, {0, 0, 0}, {0.24f, 0.29f, 0.22f}, look.eyeWhite);
  // Pupil and shine sit at z 0.08 and 0.118, each further forward than the last, and turn with the
  // eye as its children.
  Part("Pupil", eye.transform(), vz::PrimitiveType::Sphere, {0, 0, 0.08f}, {0.13f, 0.16f, 0.08f}, look.pupil);
  Part("Shine", eye.transform(), vz::PrimitiveType::Sphere, {0.03f, 0.035f, 0.118f}, Vector3(0.04f), look.eyeWhite);
  return eye.transform();
}

void DressHead(vz::Transform& bone, const HeroLook& look, Dressed& out) {
  vz::Transform& l = LookOf(bone);
  out.head = &Part("Skull", l, vz::PrimitiveType::Sphere, {0, 0.3f, 0.02f}, Vector3(0.68f), look.skin);
  // Eye 0 is the hero's right eye.
  out.eye0 = &Eye(l, "Eye0", 0.135f, look);
  out.eye1 = &Eye(l, "Eye1", -0.135f, look);
  Part("Mouth", l, vz::PrimitiveType::Sphere, {0, 0.16f, 0.31f}, {0.16f, 0.06f, 0.06f}, look.mouth);
  Part("Cheek.R", l, vz::PrimitiveType::Sphere, {0.2f, 0.22f, 0.275f}, {0.09f, 0.06f, 0.03f}, look.cheek);
  Part("Cheek.L", l, vz::PrimitiveType::Sphere, {-0.2f, 0.22f, 0.275f}, {0.09f, 0.06f, 0.03f}, look.cheek);
  // The tilt of -12 degrees about z leans the top toward +x, which is why the tip below sits at x
  // 0.05 rather than 0.02.
  Part("Antenna", l, vz::PrimitiveType::Capsule, {0.02f, 0.69f, 0}, {0.035f, 0.09f, 0.035f}, look.skin, {0, 0, -12});
  Part("Antenna Tip", l, vz::PrimitiveType::Sphere, {0.05f, 0.8f, 0}, Vector3(0.1f), look.antenna);
}

void DressFoot(vz::Transform& bone, const HeroLook& look) {
  vz::Transform& l = LookOf(bone);
  Part("Shoe", l, vz::PrimitiveType::Cube, {0, -0.05f, 0.04f}, {0.19f, 0.11f, 0.24f}, look.shoes);
  Part("Toe", l, vz::PrimitiveType::Sphere, {0, -0.05f, 0.16f}, {0.19f, 0.11f, 0.16f}, look.shoes);
}

// A limb segment: a capsule (2 units long in its mesh) from the joint down.
void DressLimb(vz::Transform& bone, float length, float thickness, const std::shared_ptr<vz::Material>& m) {
  vz::Transform& l = LookOf(bone);
  // With length 0.4 the centre lies at -0.2 and the y scale of 0.2 doubles to 0.4, so the capsule
  // runs from the joint at 0 down to -0.4.
  Part("Limb", l, vz::PrimitiveType::Capsule, {0, -length * 0.5f, 0}, {thickness, length * 0.5f, thickness}, m);
}

}  // namespace

HeroLook MakeLook() {
  HeroLook look;
  look.skin = Lit("Vuvi Skin", kSkin);
  look.tummy = Lit("Vuvi Tummy", kTummy);
  look.shorts = Lit("Vuvi Shorts", kShorts);
  look.gloves = Lit("Vuvi Gloves", kGloves);
  look.shoes = Lit("Vuvi Shoes", kShoes);
  look.eyeWhite = Lit("Vuvi Eye", kEyeWhite);
  look.pupil = Lit("Vuvi Pupil", Color(0.04f, 0.04f, 0.07f));
  look.mouth = Lit("Vuvi Mouth", Color(0.35f, 0.07f, 0.05f));
  look.cheek = Lit("Vuvi Cheek", Color(1.0f, 0.45f, 0.5f));
  // Same colour values as the shoes but a material of its own, so either can be recoloured alone.
  look.antenna = Lit("Vuvi Antenna", Color(0.78f, 0.14f, 0.12f));
  return look;
}

// A name that matches no branch adds nothing, not even a "Look" child. Only the head and chest
// write to `out`, so it is complete once both are dressed.
void DressBone(vz::Transform& bone, std::string_view name, const HeroLook& look, Dressed& out) {
  if (name == kPelvis) {
    Part("Shorts", LookOf(bone), vz::PrimitiveType::Sphere, {0, -0.02f, 0}, {0.5f, 0.36f, 0.38f}, look.shorts);
  } else if (name == kSpine) {
    vz::Transform& l = LookOf(bone);
    Part("Belly", l, vz::PrimitiveType::Sphere, {0, 0.13f, 0.01f}, {0.52f, 0.5f, 0.44f}, look.skin);
    Part("Tummy", l, vz::PrimitiveType::Sphere, {0, 0.12f, 0.11f}, {0.34f, 0.36f, 0.22f}, look.tummy);
  } else if (name == kChest) {
    out.body = &Part("Torso", LookOf(bone), vz::PrimitiveType::Sphere, {0, 0.22f, 0}, {0.6f, 0.62f, 0.5f}, look.skin);
  } else if (name == kHead) {
    DressHead(bone, look, out);
  } else if (name == kUpperArmR || name == kUpperArmL) {
    DressLimb(bone, 0.4f, 0.17f, look.skin);
  } else if (name == kLowerArmR || name == kLowerArmL) {
    DressLimb(bone, 0.34f, 0.15f, look.skin);
  } else if (name == kHandR || name == kHandL) {
    Part("Glove", LookOf(bone), vz::PrimitiveType::Sphere, {0, -0.09f, 0}, {0.2f, 0.22f, 0.2f}, look.gloves);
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
  Part("Marker", bone, vz::PrimitiveType::Sphere, {0, 0, 0}, Vector3(0.08f), grey);
}

}  // namespace scenes::hero
