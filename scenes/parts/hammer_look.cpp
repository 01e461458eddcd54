/*
 * Assembles the hammer from primitive parts under a given transform and supplies the aim arrow's
 * mesh and two effect materials. DressHammer adds the plain parts directly and puts each upgrade
 * in its own inactive group, whose pointer it returns so that the caller can switch it on.
 * Materials and the arrow mesh are created on first use and then shared, so changing one changes
 * it on all its users.
 */
#include "scenes/parts/hammer_look.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "scenes/parts/shape_kit.h"

namespace scenes::hammer {
namespace {

using shape::Lit;
using shape::Part;
using vz::Color;
using vz::Vector3;

// One set serves every hammer through the static in DressHammer.
struct Materials {
  std::shared_ptr<vz::Material> wood = Lit("Hammer Wood", kWood);
  std::shared_ptr<vz::Material> grip = Lit("Hammer Grip", Color(0.2f, 0.2f, 0.24f));
  std::shared_ptr<vz::Material> steel = Lit("Hammer Steel", kSteel);
  std::shared_ptr<vz::Material> gold = Lit("Hammer Gold", Color(0.95f, 0.74f, 0.2f));
  std::shared_ptr<vz::Material> iron = Lit("Hammer Iron", Color(0.25f, 0.26f, 0.3f));
};

// The group starts inactive, so parts added to it stay hidden until someone activates it. The
// parent owns it.
vz::GameObject& Group(vz::Transform& parent, const char* name) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.SetActive(false);
  return go;
}

}  // namespace

// The returned pointers refer to children of `model` and do not own them.
ModelParts DressHammer(vz::Transform& model, const Paint& paint) {
  static const Materials m;
  using P = vz::PrimitiveType;
  const float h = kHeadDistance;
  // Each paint falls back on its own, so a hammer can change its grip and keep the plain wood and
  // steel. The upgrade parts below use the shared gold and iron whatever the paint.
  const auto& wood = paint.wood ? paint.wood : m.wood;
  const auto& grip = paint.grip ? paint.grip : m.grip;
  const auto& steel = paint.steel ? paint.steel : m.steel;
  // The cylinder stands along y: turned 90 degrees about x it lies along z.
  Part("Handle", model, P::Cylinder, {0, 0, h * 0.5f}, {0.13f, h * 0.5f, 0.13f}, wood, {90, 0, 0});
  Part("Handle Wrap", model, P::Cylinder, {0, 0, 0.05f}, {0.17f, 0.16f, 0.17f}, grip, {90, 0, 0});
  Part("Head", model, P::Cube, {0, 0, h}, {0.95f, 0.46f, 0.46f}, steel);
  Part("Face.R", model, P::Cylinder, {0.5f, 0, h}, {0.52f, 0.06f, 0.52f}, steel, {0, 0, 90});
  Part("Face.L", model, P::Cylinder, {-0.5f, 0, h}, {0.52f, 0.06f, 0.52f}, steel, {0, 0, 90});

  ModelParts parts;
  vz::GameObject& caps = Group(model, "hummer2");
  // Wider than the faces (0.58 against 0.52) and set further out (0.56 against 0.5), so the caps
  // cover them.
  Part("Cap.R", caps.transform(), P::Cylinder, {0.56f, 0, h}, {0.58f, 0.05f, 0.58f}, m.gold, {0, 0, 90});
  Part("Cap.L", caps.transform(), P::Cylinder, {-0.56f, 0, h}, {0.58f, 0.05f, 0.58f}, m.gold, {0, 0, 90});
  Part("Pommel", caps.transform(), P::Sphere, {0, 0, -0.08f}, {0.24f, 0.24f, 0.24f}, m.gold);
  parts.hummer2 = &caps;

  vz::GameObject& bands = Group(model, "iron");
  for (float x : {-0.3f, 0.0f, 0.3f}) {
    // A section of 0.52 round a head of 0.46 leaves each band standing 0.03 proud, so the surfaces
    // do not flicker against each other.
    Part("Band", bands.transform(), P::Cube, {x, 0, h}, {0.07f, 0.52f, 0.52f}, m.iron);
  }
  parts.iron = &bands;

  vz::GameObject& spikes = Group(model, "x");
  for (float y : {-1.0f, 1.0f}) {
    for (float x : {-0.25f, 0.25f}) {
      // The head's surface is at 0.23, so a cube centred at 0.27 is partly sunk in it, and the
      // turn leaves its corners pointing out.
      Part("Spike", spikes.transform(), P::Cube, {x, y * 0.27f, h}, {0.14f, 0.14f, 0.14f}, m.iron, {45, 0, 45});
    }
  }
  parts.x = &spikes;
  return parts;
}

std::shared_ptr<vz::Mesh> ArrowMesh() {
  static const std::shared_ptr<vz::Mesh> mesh = [] {
    auto arrow = std::make_shared<vz::Mesh>();
    arrow->name = "Aim Arrow";
    const float w = 0.32f;
    // Vertex 0 is the tip, and 1 to 4 go round the square base; the face indices rely on this
    // order.
    std::vector<Vector3> v{{0, 0, -0.55f}, {-w, -w, 0.1f}, {w, -w, 0.1f}, {w, w, 0.1f}, {-w, w, 0.1f}};
    arrow->set_vertices(v);
    // Both windings of every face: the arrow is seen from any side.
    std::vector<std::uint32_t> faces{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 1, 3, 2, 1, 4, 3};
    std::vector<std::uint32_t> both = faces;
    // Swapping the last two indices reverses a triangle. The loop reads `faces` and appends to
    // `both`, so it never walks the list it is growing: 18 indices become 36.
    for (std::size_t i = 0; i < faces.size(); i += 3) both.insert(both.end(), {faces[i], faces[i + 2], faces[i + 1]});
    arrow->set_triangles(both);
    arrow->RecalculateNormals();
    return arrow;
  }();
  return mesh;
}

// One material for all users, slightly see-through at an alpha of 0.85 and untouched by the
// scene's light.
std::shared_ptr<vz::Material> AimMaterial() {
  static const auto m = [] {
    auto aim = std::make_shared<vz::Material>(vz::Color(1.0f, 0.95f, 0.8f, 0.85f), vz::ShaderKind::UnlitTransparent);
    aim->name = "Aim";
    return aim;
  }();
  return m;
}

// Additive, so where glows overlap their light adds up; the low alpha keeps one glow faint.
std::shared_ptr<vz::Material> ExplosionGlowMaterial() {
  static const auto m = [] {
    auto glow = std::make_shared<vz::Material>(vz::Color(1.0f, 0.6f, 0.2f, 0.22f), vz::ShaderKind::Additive);
    glow->name = "Explosion Glow";
    return glow;
  }();
  return m;
}

}  // namespace scenes::hammer
