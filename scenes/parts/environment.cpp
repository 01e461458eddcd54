/*
 * Builds the game scene's static surroundings from scaled boxes, and separately registers recipes
 * for obstacles that are built only on request. Collision layers decide what each box stops, so
 * the layer rules matter as much as the shapes. `BuildEnvironment` returns its platform variants
 * switched off and its skies not applied, leaving the choice of one of each to the caller.
 * Obstacles share the same box helper and the walls' layer.
 */
#include "scenes/parts/environment.h"

#include "gameplay/flow/Obstacle.h"
#include "platform/core/prefab.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "scenes/parts/layout.h"

namespace scenes {
namespace {

// Shared by the invisible walls and the obstacle parts, so a collision rule for this layer affects
// both.
constexpr int kWallLayer = 10;
// The building's platform carries loose bricks, but the hero and the hammer pass it: the
// hero stands below the building and throws up at it.
constexpr int kPlatformLayer = 15;
// These two numbers must match the layers actually given to the hero's bodies and the hammer, or
// the platform's exceptions apply to the wrong objects.
constexpr int kHeroLayer = 8;
constexpr int kHammerLayer = 11;

// The object's scale carries the size, so the collider and the cube mesh match without being sized
// separately. The centre is a world position, but the scale is relative to the parent, so parents
// must be unscaled for `size` to hold. A null material leaves a collider with nothing to see.
vz::GameObject& Box(const std::string& name, vz::Transform* parent, const vz::Vector3& centre,
                    const vz::Vector3& size, std::shared_ptr<vz::Material> material) {
  vz::GameObject& go = vz::CreateGameObject(name, parent);
  go.transform().set_position(centre);
  go.transform().set_localScale(size);
  go.AddComponent<vz::BoxCollider>();
  if (material) go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), material);
  return go;
}

std::shared_ptr<vz::Material> Lit(vz::Color c) { return std::make_shared<vz::Material>(c, vz::ShaderKind::Lit); }

void BuildFloor(vz::Transform* root) {
  // The box is one unit thick and centred half a unit down, so its top lies exactly at kFloorY.
  // The path is centred 0.01 higher, which lifts its top just clear of the floor and keeps the two
  // surfaces from flickering.
  vz::GameObject& floor = Box("Floor", root, {0, layout::kFloorY - 0.5f, 8}, {120, 1, 80},
                              Lit(vz::Color::FromBytes(118, 178, 92)));
  floor.set_tag("Ground");
  // A path of lighter ground where the hero stands.
  Box("Path", root, {0, layout::kFloorY - 0.49f, -4}, {8, 1, 30}, Lit(vz::Color::FromBytes(214, 196, 150)));
}

// Invisible walls: the hammer that misses the building hits one (layer 10).
void BuildWalls(vz::Transform* root) {
  const float h = layout::kCeilingY - layout::kFloorY;
  const float midY = (layout::kCeilingY + layout::kFloorY) * 0.5f;
  struct Wall {
    const char* name;
    vz::Vector3 centre, size;
  };
  // Each one-unit-thick wall is centred half a unit beyond its limit, so its inner face lies on
  // the limit and the play area keeps its full width. The side toward the play cameras has no
  // wall.
  for (const Wall& w : {Wall{"Left Wall", {-layout::kSideWallX - 0.5f, midY, 0}, {1, h, 20}},
                        Wall{"Right Wall", {layout::kSideWallX + 0.5f, midY, 0}, {1, h, 20}},
                        Wall{"Back Wall", {0, midY, layout::kBackWallZ + 0.5f}, {2 * layout::kSideWallX, h, 1}},
                        Wall{"Ceiling", {0, layout::kCeilingY + 0.5f, 0}, {2 * layout::kSideWallX, 1, 20}}}) {
    // The null material is what makes the walls invisible.
    Box(w.name, root, w.centre, w.size, nullptr).set_layer(kWallLayer);
  }
}

// Platform variants: the slab under the building, each with its own stone and trim.
std::vector<vz::Ref<vz::GameObject>> BuildPlatforms(vz::Transform* root) {
  struct Look {
    const char* name;
    vz::Color slab, trim;
  };
  const Look looks[] = {{"Stone Platform", vz::Color::FromBytes(150, 150, 160), vz::Color::FromBytes(110, 110, 122)},
                        {"Sand Platform", vz::Color::FromBytes(222, 190, 128), vz::Color::FromBytes(186, 150, 92)},
                        {"Marble Platform", vz::Color::FromBytes(236, 232, 226), vz::Color::FromBytes(170, 200, 214)},
                        {"Brick Platform", vz::Color::FromBytes(170, 92, 70), vz::Color::FromBytes(120, 64, 52)}};
  std::vector<vz::Ref<vz::GameObject>> platforms;
  for (const Look& look : looks) {
    vz::GameObject& platform = vz::CreateGameObject(look.name, root);
    // The first child's renderer is the look an obstacle copies.
    Box("Slab", &platform.transform(), layout::kPlatformCentre, layout::kPlatformSize, Lit(look.slab))
        .set_layer(kPlatformLayer);
    // Half the slab's height plus 0.2, half the trim's own 0.4, puts the trim's top against the
    // slab's underside. Being one unit smaller in x and z, it is set back by 0.5 on each side.
    vz::Vector3 trimCentre = layout::kPlatformCentre - vz::Vector3{0, layout::kPlatformSize.y * 0.5f + 0.2f, 0};
    Box("Trim", &platform.transform(), trimCentre, {layout::kPlatformSize.x - 1, 0.4f, layout::kPlatformSize.z - 1},
        Lit(look.trim))
        .set_layer(kPlatformLayer);
    // A pillar holds the platform up from the floor.
    float pillarTop = trimCentre.y - 0.2f;
    // The pillar spans from the floor to the trim's underside and is centred halfway: if that
    // underside were 6 above the floor, it would be 6 tall with its centre at 3. Moving the
    // platform in the layout therefore resizes it.
    float pillarH = pillarTop - layout::kFloorY;
    Box("Pillar", &platform.transform(), {0, layout::kFloorY + pillarH * 0.5f, 1.5f}, {3, pillarH, 1}, Lit(look.trim))
        .set_layer(kPlatformLayer);
    // All the variants stand in the same place, so they start inactive; with two active at once
    // their slabs would overlap.
    platform.SetActive(false);
    platforms.emplace_back(&platform);
  }
  return platforms;
}

// Only makes the materials; none is set as the scene's sky here.
std::vector<std::shared_ptr<vz::Material>> MakeSkies() {
  using vz::Color;
  return {vz::Material::GradientSky(Color::FromBytes(86, 150, 226), Color::FromBytes(196, 228, 250),
                                    Color::FromBytes(150, 190, 150)),
          vz::Material::GradientSky(Color::FromBytes(250, 140, 100), Color::FromBytes(255, 214, 160),
                                    Color::FromBytes(160, 150, 140)),
          vz::Material::GradientSky(Color::FromBytes(70, 60, 140), Color::FromBytes(230, 150, 190),
                                    Color::FromBytes(120, 110, 140)),
          vz::Material::GradientSky(Color::FromBytes(60, 170, 200), Color::FromBytes(210, 245, 240),
                                    Color::FromBytes(140, 190, 170))};
}

void BuildLight(vz::Transform* root) {
  vz::GameObject& sun = vz::CreateGameObject("Directional Light", root);
  sun.transform().set_rotation(vz::quat::Euler(50, -30, 0));
  vz::Light& light = sun.AddComponent<vz::Light>();
  light.intensity = 1.0f;
  light.color = vz::Color::FromBytes(255, 246, 230);
  // Ambient light is a global render setting, not part of the light object, so removing the
  // environment's root would not undo it.
  vz::RenderSettings::set_ambientLight(vz::Color(0.45f, 0.47f, 0.52f));
}

// Returns a recipe, not an object: the boxes are created each time the prefab's function runs.
// Each pair is a centre and a size.
vz::Prefab ObstacleTemplate(const std::string& name, std::vector<std::pair<vz::Vector3, vz::Vector3>> boxes) {
  // The name and boxes are captured by value because the function is kept in the prefab and runs
  // after this call has returned.
  return vz::Prefab{"Obstacles/" + name, [name, boxes](vz::Transform* parent) -> vz::GameObject& {
                      vz::GameObject& root = vz::CreateGameObject(name, parent);
                      vz::MeshRenderer* first = nullptr;
                      for (const auto& [centre, size] : boxes) {
                        // Box centres are world positions, so the parts land in the throw's plane
                        // wherever the parent stands. Each part gets a material of its own, so
                        // recolouring one does not touch the others.
                        vz::GameObject& part = Box(name + " Part", &root.transform(), centre, size,
                                                   Lit(vz::Color::FromBytes(150, 150, 160)));
                        part.set_layer(kWallLayer);
                        // The obstacle is given the renderer of the first box listed, so the order
                        // of the boxes matters; an empty list would leave it null.
                        if (!first) first = part.GetComponent<vz::MeshRenderer>();
                      }
                      Obstacle& obstacle = root.AddComponent<Obstacle>();
                      obstacle.thisMesh = first;
                      return root;
                    }};
}

}  // namespace

// Must run before an obstacle is looked up by its key, which is the name with the folder in front,
// such as "Obstacles/Low Wall".
void RegisterObstacleTemplates() {
  // Between the hero and the building, in the throw's plane.
  const float y = layout::kFloorY;
  // Centred at -3 with a height of 1.5, it blocks throws between y = -3.75 and -2.25, over a width
  // of 6.
  vz::Prefabs::Register(ObstacleTemplate("Low Wall", {{{0, -3.0f, 0}, {6, 1.5f, 0.5f}}}));
  vz::Prefabs::Register(ObstacleTemplate("Pillar", {{{0, y + 5.0f, 0}, {1, 6, 1}}}));
  vz::Prefabs::Register(ObstacleTemplate("Floating Beam", {{{0, -4.0f, 0}, {8, 0.6f, 0.6f}}}));
  // Each pillar reaches from 2 to 9 above the floor. With centres at -3 and 3 and a width of 1,
  // the opening between them runs from -2.5 to 2.5, five units.
  vz::Prefabs::Register(ObstacleTemplate("Twin Pillars", {{{-3, y + 5.5f, 0}, {1, 7, 1}}, {{3, y + 5.5f, 0}, {1, 7, 1}}}));
}

EnvironmentParts BuildEnvironment() {
  // The rules hold for whole layers, not single objects, so they cover every platform variant as
  // well as heroes and hammers made later.
  vz::Physics::IgnoreLayerCollision(kPlatformLayer, kHeroLayer);
  vz::Physics::IgnoreLayerCollision(kPlatformLayer, kHammerLayer);
  vz::GameObject& root = vz::CreateGameObject("Environment");
  BuildFloor(&root.transform());
  BuildWalls(&root.transform());
  BuildLight(&root.transform());
  EnvironmentParts parts;
  parts.platforms = BuildPlatforms(&root.transform());
  parts.skyboxes = MakeSkies();
  return parts;
}

}  // namespace scenes
