/*
 * Builds the level map as a small world of its own: a road spline through the map points, a marker
 * for each point, a walker on the spline, a camera and a canvas of badges. BuildMap keeps a fixed
 * order, since the path's triggers call the manager, the walker starts from the first trigger, and
 * the badges need the markers and the map camera. BindManager then hands the pieces to the
 * MapManager, along with the game camera and canvas from the options. The map camera and the map
 * canvas start switched off.
 */
#include "scenes/parts/map.h"

#include <string>
#include <utility>
#include <vector>

#include "interface/map/MapButton.h"
#include "interface/map/MapManager.h"
#include "interface/map/MapPointLabel.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/map_art.h"
#include "scenes/parts/map_layout.h"
#include "scenes/parts/shape_kit.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using namespace map_layout;
using shape::Node;
using vz::Color;
using vz::Vector3;

// Far to the side of the level: the game camera never sees the map, nor the map camera
// the level; the map's own layer spares each camera drawing the other's objects.
constexpr Vector3 kMapOrigin{1000.0f, 0.0f, 0.0f};

// The map camera hangs behind and above the follow point, looking ahead down the road.
constexpr Vector3 kCameraOffset{0.0f, 10.0f, -5.0f};
// Seen from the camera offset, this point is 9 m ahead and 10 m lower, so the camera looks down at
// about 48 degrees.
constexpr Vector3 kCameraLookAhead{0.0f, 0.0f, 4.0f};
// The level labels sit beside their markers, clear of the walker's way.
constexpr Vector3 kLabelOffset{1.35f, 0.0f, -0.1f};  // x: toward the middle of the map

constexpr int kPointsPerBonus = 6;  // five normal levels, then a bonus one

// Sets the layer on the object and then, by recursion, on its whole subtree. It reaches only what
// exists at the time of the call.
void SetLayerBelow(vz::Transform& t, int layer) {
  t.gameObject().set_layer(layer);
  for (vz::Transform* child : t.children()) SetLayerBelow(*child, layer);
}

// The path runs through every point, from a lead-in below the first view to the castle.
vz::SplinePath& BuildPath(vz::Transform& root, MapManager& manager) {
  vz::SplinePath& path = Node("Map Path", root, Vector3(0)).AddComponent<vz::SplinePath>();
  std::vector<Vector3> points{PointPlace(0) - Vector3(0, 0, kPointStep * kRoadLeadIn)};
  for (int i = 0; i < kMapPointCount; ++i) points.push_back(PointPlace(i));
  points.push_back(PointPlace(kMapPointCount - 1) + Vector3(0, 0, kPointStep * kRoadLeadOut));
  path.SetPoints(std::move(points));

  vz::SplineTriggerGroup group;
  group.name = "Map Points";
  for (int i = 0; i < kMapPointCount; ++i) {
    vz::SplineTrigger trigger;
    trigger.name = "Point " + std::to_string(i);
    // PointPlace is local to the map, so it is turned into a world position before being projected
    // on the path. The result is the point's place along the spline, which needs SetPoints to have
    // run already.
    trigger.position = path.Project(path.transform().TransformPoint(PointPlace(i)));
    trigger.onCross.Add(&manager, &MapManager::TriggerPoint);
    group.triggers.push_back(std::move(trigger));
  }
  path.triggerGroups.push_back(std::move(group));
  return path;
}

// Makes one marker and gives its button the materials for the locked, unlocked and open looks. The
// materials come from the look that all markers share, while the meshes and images are this
// marker's own. The marker's root sits kPathHeight below the path's point.
MapButton& BuildPoint(vz::Transform& root, int index, const map_art::Look& look) {
  vz::GameObject& go = Node("Map Point " + std::to_string(index), root, PointPlace(index) - Vector3(0, kPathHeight, 0));
  MapButton& button = go.AddComponent<MapButton>();
  button._mapButtonType = MapPointType(index);
  const bool bonus = button._mapButtonType == MapButtonType::BonusLevel;
  const map_art::PointLooks looks = map_art::DressPoint(go.transform(), bonus, -LabelSide(index), look);
  button.bottomMesh = looks.bottom;
  button.upMesh = looks.up;
  button.upLocked_Mat = look.lockedUp;
  button.bottomLocked_Mat = look.lockedBottom;
  button.upUnlock_Mat = look.unlockUp;
  button.bottomUnlock_Mat = look.unlockBottom;
  button.upOpen_Mat = look.openUp;
  button.bottomOpen_Mat = look.openBottom;
  button.lockedImage = looks.locked;
  button.unlockedImage = looks.unlocked;
  // Only a bonus point is given a box and an opening effect here, so check the type before using
  // either. Both start hidden.
  if (bonus) {
    button.box = looks.box;
    button.boxOpenEffect = looks.boxOpenEffect;
    button.box->SetActive(false);
    button.boxOpenEffect->SetActive(false);
  }
  button.unlockedImage->SetActive(false);
  return button;
}

struct WalkerParts {
  vz::SplineFollower* follower;
  vz::Animator* animator;
  vz::Transform* hammer;
};

WalkerParts BuildWalker(vz::Transform& root, vz::SplinePath& path, const map_art::Look& look) {
  vz::GameObject& go = Node("Walker", root, Vector3(0));
  vz::SplineFollower& follower = go.AddComponent<vz::SplineFollower>();
  follower.spline = &path;
  // At speed zero the walker stands still. He is put at the first point's trigger, past the road's
  // lead-in, so the path must have its triggers by now.
  follower.followSpeed = 0.0f;
  follower.SetPercent(path.triggerGroups.front().triggers.front().position);
  const map_art::WalkerLooks looks = map_art::DressWalker(go.transform(), look);
  return {&follower, looks.animator, looks.hammer};
}

// --- the map's view ---------------------------------------------------------------------

struct MapView {
  vz::GameObject* cameraObject;
  vz::Camera* camera;
  vz::Transform* target;
};

// The camera is a child of the target, so moving the target carries the camera along at the same
// offset and angle. The target takes only the z of point 0; its x stays 0 whichever way the road
// bends.
MapView BuildMapCamera(vz::Transform& root) {
  vz::Transform& target = Node("Map Camera Target", root, {0, 0, PointPlace(0).z}).transform();
  vz::GameObject& go = Node("Map Camera", target, kCameraOffset);
  go.transform().LookAt(target.position() + kCameraLookAhead);
  vz::Camera& camera = go.AddComponent<vz::Camera>();
  camera.fieldOfView = 50.0f;
  camera.farClipPlane = 120.0f;
  camera.clearFlags = vz::CameraClearFlags::SolidColor;
  camera.backgroundColor = Color::FromBytes(122, 190, 96);
  camera.cullingMask = 1 << kMapLayer;
  go.SetActive(false);
  return {&go, &camera, &target};
}

void Badge(vz::RectTransform& canvas, MapButton& point, int index, vz::Camera& view) {
  const bool bonus = point._mapButtonType == MapButtonType::BonusLevel;
  const vz::Vector2 size = bonus ? vz::Vector2(190, 92) : vz::Vector2(104, 104);
  const Color fill = bonus ? Color::FromBytes(150, 88, 224) : Color::FromBytes(40, 64, 140);
  vz::RectTransform& badge = ui::Rect("Badge " + std::to_string(index), canvas, {ui::kCentre, {0, 0}, size});
  vz::Image& rim = ui::Panel("Rim", badge, {ui::kCentre, {0, 0}, size}, Color::White());
  vz::Image& face = ui::Panel("Face", badge, {ui::kCentre, {0, 0}, size - vz::Vector2(14, 14)}, fill);
  for (vz::Image* image : {&rim, &face}) {
    image->sprite = sprites::Disc();
    image->raycastTarget = false;
  }
  ui::Label("Number", badge, {ui::kCentre, {0, 2}, size}, MapPointCaption(index), bonus ? 38.0f : 54.0f);
  MapPointLabel& label = badge.gameObject().AddComponent<MapPointLabel>();
  label.target = &point.transform();
  label.view = &view;
  label.offset = Vector3(LabelSide(index) * kLabelOffset.x, kLabelOffset.y, kLabelOffset.z);
}

vz::GameObject& BuildMapCanvas(const std::vector<vz::Ref<MapButton>>& points, vz::Camera& view) {
  vz::Canvas& canvas = vz::CreateCanvas("Map Canvas");
  // The canvas takes its rectangle at its creation step, after the scene is built.
  vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
  // Nearer badges last, so they draw over the farther ones.
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
    Badge(root, *points[static_cast<std::size_t>(i)], i, view);
  }
  // Made after the badges, so the header draws over any that reach the top of the screen.
  ui::Panel("Header", root, {ui::kTop, {0, 0}, {1080, 230}}, Color(0.05f, 0.12f, 0.2f, 0.28f));
  ui::Title("Title", root, {ui::kTop, {0, -50}, {1000, 130}}, "LEVEL MAP", 104, Color::White(),
            Color::FromBytes(255, 214, 90));
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

void BindManager(const MapParts& parts, const MapOptions& options) {
  MapManager& m = *parts.manager;
  m.mapCam = parts.mapCam;
  m.mapCanvas = parts.mapCanvas;
  m.splineFollower = parts.walker;
  m.splineComputer = parts.path;
  m.followerPointTR = parts.cameraTarget;
  m.anim = parts.walkerAnimator;
  m.hammer = parts.hammer;
  m.gameCam = options.gameCam;
  m.canvas = options.canvas;
  vz::Camera* gameCamera = options.gameCam ? options.gameCam->GetComponent<vz::Camera>() : nullptr;
  // Clears the map's bit alone and leaves the camera's other layers as they were. Without a game
  // camera object, or a Camera on it, the step is skipped.
  if (gameCamera) gameCamera->cullingMask &= ~(1 << kMapLayer);
}

}  // namespace

// Indices count from 0: 0 to 4 are levels, 5 is a bonus, 6 to 10 are levels, 11 is a bonus.
MapButtonType MapPointType(int index) {
  return index % kPointsPerBonus == kPointsPerBonus - 1 ? MapButtonType::BonusLevel : MapButtonType::Level;
}

// Bonus points take no number, so those already passed are subtracted: index 4 gives 4 - 0 + 1 =
// 5, index 6 gives 6 - 1 + 1 = 6, and index 12 gives 12 - 2 + 1 = 11.
std::string MapPointCaption(int index) {
  if (MapPointType(index) == MapButtonType::BonusLevel) return "BONUS";
  return std::to_string(index - index / kPointsPerBonus + 1);
}

MapParts BuildMap(const MapOptions& options) {
  const map_art::Look look = map_art::MakeLook();
  vz::Transform& root = vz::CreateGameObject("Level Map").transform();
  root.set_position(kMapOrigin);
  MapManager& manager = Node("Map Manager", root, Vector3(0)).AddComponent<MapManager>();

  vz::SplinePath& path = BuildPath(root, manager);
  map_art::BuildRoad(root, path, look);
  map_art::BuildMeadow(root, path, look);
  for (int i = 0; i < kMapPointCount; ++i) manager.mapButton.emplace_back(&BuildPoint(root, i, look));
  WalkerParts walker = BuildWalker(root, path, look);
  MapView view = BuildMapCamera(root);
  // Runs once all nodes under the root exist, as later ones would not get the map's layer. The
  // canvas is made afterwards, outside the root, and is not touched.
  SetLayerBelow(root, kMapLayer);
  vz::GameObject& mapCanvas = BuildMapCanvas(manager.mapButton, *view.camera);

  MapParts parts{&manager,      view.cameraObject, &mapCanvas,       &path, walker.follower, walker.animator,
                 walker.hammer, view.target,       manager.mapButton};
  BindManager(parts, options);
  return parts;
}

}  // namespace scenes
