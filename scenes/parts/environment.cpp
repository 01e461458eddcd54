#include "scenes/parts/environment.h"

#include "gameplay/core/GameLayers.h"
#include "gameplay/flow/Obstacle.h"
#include "platform/core/prefab.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/shape_kit.h"

namespace scenes {
namespace {

constexpr int kWallLayer = game_layers::kWall;
// The building's platform carries loose bricks, but the hero and the hammer pass it: the
// hero stands below the building and throws up at it.
constexpr int kPlatformLayer = game_layers::kPlatform;
constexpr int kHeroLayer = game_layers::kHero;
constexpr int kHammerLayer = game_layers::kHammer;

// Something to look at, with nothing to touch; without a material, nothing to see either
// (a wall's body). The environment's roots stand at the origin: a local place is a world one.
vz::GameObject& Decor(const std::string& name, vz::Transform* parent, const vz::Vector3& centre,
                      const vz::Vector3& size, std::shared_ptr<vz::Material> material) {
  if (material) return shape::Part(name, *parent, vz::PrimitiveType::Cube, centre, size, material).gameObject();
  vz::GameObject& go = shape::Node(name, *parent, centre);
  go.transform().set_localScale(size);
  return go;
}

vz::GameObject& Box(const std::string& name, vz::Transform* parent, const vz::Vector3& centre, const vz::Vector3& size,
                    std::shared_ptr<vz::Material> material) {
  vz::GameObject& go = Decor(name, parent, centre, size, std::move(material));
  go.AddComponent<vz::BoxCollider>();
  return go;
}

using shape::Lit;

// Every surface a hammer can come to rest on is tagged "Ground", so that its dust stops,
// and is a wall the hammer explodes on: a throw at the floor ends there and falls, where
// it would otherwise hang without gravity until the next press.
void BuildFloor(vz::Transform* root) {
  const float depth = layout::kBoundThickness;
  vz::GameObject& floor = Box("Floor", root, {layout::kPlayMidX, layout::kFloorY - depth * 0.5f, 8}, {140, depth, 80},
                              Lit(vz::Color::FromBytes(118, 178, 92)));
  floor.set_tag(game_layers::kGroundTag);
  floor.set_layer(kWallLayer);
  // A path of lighter ground up to the hero's pad: paint on the floor, nothing to land on.
  Decor("Path", root, {layout::kPlayMidX, layout::kFloorY - 0.49f, -14}, {6, 1, 30},
        Lit(vz::Color::FromBytes(214, 196, 150)));
}

// The pad the hero stands on at the start, with a gold rim round its top.
void BuildStartPad(vz::Transform* root) {
  const vz::Vector3 size = layout::kStartPadSize;
  const vz::Vector3 centre{layout::kHeroStart.x, layout::kFloorY + size.y * 0.5f, 0};
  vz::GameObject& pad = Box("Start Pad", root, centre, size, Lit(vz::Color::FromBytes(236, 228, 210)));
  pad.set_tag(game_layers::kGroundTag);
  pad.set_layer(kWallLayer);
  Decor("Start Pad Rim", root, centre + vz::Vector3(0, size.y * 0.5f - 0.06f, 0),
        {size.x + 0.12f, 0.14f, size.z + 0.12f}, Lit(vz::Color::FromBytes(250, 196, 60)));
}

// Invisible walls just outside the play area: the hammer that misses the building hits
// one (the wall layer). The ceiling covers the side walls' tops, so no seam is left at
// the corners.
void BuildWalls(vz::Transform* root) {
  const float t = layout::kBoundThickness;
  const float bottom = layout::kFloorY - t;
  const float h = layout::kCeilingY - bottom;
  const float midY = (layout::kCeilingY + bottom) * 0.5f;
  const float width = layout::kRightWallX - layout::kLeftWallX;
  struct Wall {
    const char* name;
    vz::Vector3 centre, size;
  };
  for (const Wall& w :
       {Wall{"Left Wall", {layout::kLeftWallX - t * 0.5f, midY, 0}, {t, h, 20}},
        Wall{"Right Wall", {layout::kRightWallX + t * 0.5f, midY, 0}, {t, h, 20}},
        Wall{"Back Wall", {layout::kPlayMidX, midY, layout::kBackWallZ + 0.5f}, {width, h, 1}},
        Wall{"Ceiling", {layout::kPlayMidX, layout::kCeilingY + t * 0.5f, 0}, {width + 2 * t, t, 20}}}) {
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
    vz::Vector3 trimCentre = layout::kPlatformCentre - vz::Vector3{0, layout::kPlatformSize.y * 0.5f + 0.2f, 0};
    Box("Trim", &platform.transform(), trimCentre, {layout::kPlatformSize.x - 1, 0.4f, layout::kPlatformSize.z - 1},
        Lit(look.trim))
        .set_layer(kPlatformLayer);
    // Two legs hold the platform up from the floor, behind the plane of play, so the hero
    // stands between them.
    const float legTop = trimCentre.y - 0.2f;
    const float legH = legTop - layout::kFloorY;
    const float legX = layout::kPlatformSize.x * 0.5f - 2.0f;
    for (float side : {-1.0f, 1.0f}) {
      Box("Leg", &platform.transform(), {layout::kPlatformCentre.x + side * legX, layout::kFloorY + legH * 0.5f, 1.2f},
          {1.6f, legH, 1.2f}, Lit(look.trim))
          .set_layer(kPlatformLayer);
    }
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

// Each part of an obstacle carries its own Obstacle, so that every part takes the look of
// the level's platform; the parts are walls the hammer explodes on, and a hammer can rest
// on them ("Ground").
vz::Prefab ObstacleTemplate(const std::string& name, std::vector<std::pair<vz::Vector3, vz::Vector3>> boxes) {
  return vz::Prefab{"Obstacles/" + name, [name, boxes](vz::Transform* parent) -> vz::GameObject& {
                      vz::GameObject& root = vz::CreateGameObject(name, parent);
                      for (const auto& [centre, size] : boxes) {
                        vz::GameObject& part = Box(name + " Part", &root.transform(), centre, size,
                                                   Lit(vz::Color::FromBytes(150, 150, 160)));
                        part.set_layer(kWallLayer);
                        part.set_tag(game_layers::kGroundTag);
                        part.AddComponent<Obstacle>();
                      }
                      return root;
                    }};
}

}  // namespace

void RegisterObstacleTemplates() {
  // Between the hero's pad and the building's platform, in the throw's plane: beams hang
  // under the platform, pillars stand on the floor beside the pad and hold it up.
  const float x = layout::kPlayMidX;
  const float under = layout::kPlatformCentre.y - layout::kPlatformSize.y * 0.5f - 0.4f;  // the trim's bottom
  const float pillarH = under - layout::kFloorY;
  const float pillarY = layout::kFloorY + pillarH * 0.5f;
  vz::Prefabs::Register(ObstacleTemplate("Low Wall", {{{x - 2.5f, under - 0.75f, 0}, {6, 0.7f, 0.6f}}}));
  vz::Prefabs::Register(ObstacleTemplate("Pillar", {{{x + 3.5f, pillarY, 0}, {1.1f, pillarH, 1}}}));
  vz::Prefabs::Register(ObstacleTemplate("Floating Beam", {{{x, under - 0.7f, 0}, {9, 0.45f, 0.5f}}}));
  vz::Prefabs::Register(ObstacleTemplate(
      "Twin Pillars", {{{x - 4, pillarY, 0}, {1.1f, pillarH, 1}}, {{x + 4, pillarY, 0}, {1.1f, pillarH, 1}}}));
}

EnvironmentParts BuildEnvironment() {
  vz::Physics::IgnoreLayerCollision(kPlatformLayer, kHeroLayer);
  vz::Physics::IgnoreLayerCollision(kPlatformLayer, kHammerLayer);
  vz::GameObject& root = vz::CreateGameObject("Environment");
  BuildFloor(&root.transform());
  BuildStartPad(&root.transform());
  BuildWalls(&root.transform());
  BuildLight(&root.transform());
  EnvironmentParts parts;
  parts.platforms = BuildPlatforms(&root.transform());
  parts.skyboxes = MakeSkies();
  return parts;
}

}  // namespace scenes
