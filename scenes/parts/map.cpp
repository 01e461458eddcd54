/*
 * Builds the level map, a small 3D world far from the level with its own camera and canvas. A
 * spline runs through the points in index order; the road mesh, the crossing triggers, the
 * walker's start and the gaps in the scenery are all taken from it, so it comes first. Each point
 * gets a marker whose looks a MapButton switches, and a badge on the canvas that follows it.
 * BuildMap finally puts the world on the map's layer and hands the pieces to the MapManager. The
 * map's camera and canvas start switched off.
 */
#include "scenes/parts/map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "interface/map/MapButton.h"
#include "interface/map/MapManager.h"
#include "interface/map/MapPointLabel.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using vz::PrimitiveType;
using vz::Vector3;
using MaterialPtr = std::shared_ptr<vz::Material>;

// Far to the side of the level: the game camera never sees the map, nor the map camera
// the level; the map's own layer spares each camera drawing the other's objects.
constexpr Vector3 kMapOrigin{1000.0f, 0.0f, 0.0f};

// The road: one point every kPointStep along z, swinging from side to side.
constexpr float kPointStep = 3.4f;
// The reach to each side, so the road's centre stays within x = -1.5 to 1.5.
constexpr float kRoadSwing = 1.5f;
// A full swing right and left takes 2 * pi / 0.8, a little under eight points.
constexpr float kRoadBend = 0.8f;     // radians of the swing per point
// The spline runs at this height; markers subtract it again to stand on the ground.
constexpr float kPathHeight = 0.1f;   // the walker's feet
constexpr float kRoadWidth = 1.15f;
// Two steps of 3.4 m put the start of the road at z = -6.8.
constexpr float kRoadLeadIn = 2.0f;   // points' worth of road before the first point
constexpr float kRoadLeadOut = 2.0f;  // and after the last, up to the castle
// A point's marker is a flat two-tier disc; what stands on it stands off the middle,
// where the walker stops, on the side away from the label.
constexpr float kMarkerTop = 0.16f;
// The x is a size without a side: BuildPoint gives it its sign.
constexpr Vector3 kPropPlace{0.42f, kMarkerTop, 0.3f};  // x: away from the label

// The map camera hangs behind and above the follow point, looking ahead down the road.
constexpr Vector3 kCameraOffset{0.0f, 10.0f, -5.0f};
constexpr Vector3 kCameraLookAhead{0.0f, 0.0f, 4.0f};
// The level labels sit beside their markers, clear of the walker's way.
constexpr Vector3 kLabelOffset{1.35f, 0.0f, -0.1f};  // x: toward the middle of the map

constexpr int kPointsPerBonus = 6;  // five normal levels, then a bonus one

// --- looks ------------------------------------------------------------------------------

MaterialPtr Lit(const char* name, Color c) {
  // Each call makes a new material, so call it once per look and share the result, as MakeLook
  // does.
  auto m = std::make_shared<vz::Material>(c, vz::ShaderKind::Lit);
  m->name = name;
  return m;
}

MaterialPtr Lit(const char* name, unsigned char r, unsigned char g, unsigned char b) {
  return Lit(name, Color::FromBytes(r, g, b));
}

// One set of materials for the whole map. The renderers share ownership, so the set itself may go
// once BuildMap returns. Changing one material recolours everything that uses it.
struct MapLook {
  MaterialPtr grass, meadow, roadEdge, road, water, shore;
  MaterialPtr lockedUp, lockedBottom, unlockUp, unlockBottom, openUp, openBottom;
  MaterialPtr lockBody, lockMetal, ink, pole, flag, gold, gem, giftBox, ribbon, confetti;
  MaterialPtr trunk, leaves, leavesLight, pine, bush, rock, stem, petals[4];
  MaterialPtr wall, roof;
  MaterialPtr skin, tummy, shorts, gloves, shoes, eyeWhite, wood, steel;
};

MapLook MakeLook() {
  MapLook l;
  l.grass = Lit("Map Grass", 122, 190, 96);
  l.meadow = Lit("Map Meadow", 146, 206, 110);
  l.roadEdge = Lit("Map Road Edge", 196, 152, 98);
  l.road = Lit("Map Road", 240, 220, 170);
  l.water = Lit("Map Water", 86, 170, 232);
  l.shore = Lit("Map Shore", 226, 214, 160);
  l.lockedUp = Lit("Point Locked Up", 178, 184, 198);
  l.lockedBottom = Lit("Point Locked Bottom", 120, 126, 144);
  l.unlockUp = Lit("Point Unlocked Up", 120, 196, 255);
  l.unlockBottom = Lit("Point Unlocked Bottom", 52, 104, 204);
  l.openUp = Lit("Point Open Up", 255, 214, 80);
  l.openBottom = Lit("Point Open Bottom", 232, 132, 36);
  l.lockBody = Lit("Lock Body", 246, 190, 60);
  l.lockMetal = Lit("Lock Metal", 170, 176, 190);
  l.ink = Lit("Lock Ink", 50, 44, 60);
  l.pole = Lit("Flag Pole", 250, 250, 250);
  l.flag = Lit("Flag", 236, 72, 72);
  l.gold = Lit("Map Gold", 255, 200, 60);
  l.gem = Lit("Bonus Gem", 204, 84, 236);
  l.giftBox = Lit("Gift Box", 150, 88, 224);
  l.ribbon = Lit("Gift Ribbon", 255, 206, 72);
  // White leaves the particles' own colours untinted, and the transparent shader lets them fade
  // out.
  l.confetti = std::make_shared<vz::Material>(Color::White(), vz::ShaderKind::UnlitTransparent);
  l.trunk = Lit("Tree Trunk", 140, 96, 62);
  l.leaves = Lit("Tree Leaves", 70, 158, 76);
  l.leavesLight = Lit("Tree Leaves Light", 104, 186, 88);
  l.pine = Lit("Pine", 48, 128, 88);
  l.bush = Lit("Bush", 86, 170, 80);
  l.rock = Lit("Rock", 160, 162, 170);
  l.stem = Lit("Flower Stem", 84, 150, 70);
  l.petals[0] = Lit("Petals Red", 240, 86, 96);
  l.petals[1] = Lit("Petals Yellow", 255, 220, 80);
  l.petals[2] = Lit("Petals White", 250, 250, 246);
  l.petals[3] = Lit("Petals Pink", 250, 150, 210);
  l.wall = Lit("Castle Wall", 236, 226, 210);
  l.roof = Lit("Castle Roof", 90, 120, 220);
  // The walker is the hero in small.
  l.skin = Lit("Walker Skin", Color(0.98f, 0.58f, 0.18f));
  l.tummy = Lit("Walker Tummy", Color(1.0f, 0.84f, 0.55f));
  l.shorts = Lit("Walker Shorts", Color(0.16f, 0.25f, 0.55f));
  l.gloves = Lit("Walker Gloves", Color(0.96f, 0.96f, 0.96f));
  l.shoes = Lit("Walker Shoes", Color(0.78f, 0.14f, 0.12f));
  l.eyeWhite = Lit("Walker Eye", Color(1, 1, 1));
  l.wood = Lit("Map Hammer Wood", Color(0.55f, 0.33f, 0.16f));
  l.steel = Lit("Map Hammer Steel", Color(0.62f, 0.67f, 0.74f));
  return l;
}

// Position and angles are local to the parent. Things that carry children are made with this and
// normally keep scale one, so their parts are not stretched.
vz::GameObject& Node(const std::string& name, vz::Transform& parent, const Vector3& at,
                     const Vector3& euler = Vector3(0)) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_localPosition(at);
  go.transform().set_localEulerAngles(euler);
  return go;
}

// Scale sits on this leaf and is measured in primitive units: a cube is 1 high, but a cylinder or
// capsule is 2, so its y scale is half its height. The flag pole, with scale 0.55 at y = 0.55,
// thus spans 0 to 1.1, just under its knob at 1.12.
vz::MeshRenderer& Part(vz::Transform& parent, const char* name, PrimitiveType shape, const Vector3& at,
                       const Vector3& scale, const MaterialPtr& material, const Vector3& euler = Vector3(0)) {
  vz::GameObject& go = Node(name, parent, at, euler);
  go.transform().set_localScale(scale);
  return go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(shape), material);
}

// Walks the tree as it is now; a child added afterwards keeps its own layer. That is why BuildMap
// calls it after the last 3D part is made.
void SetLayerBelow(vz::Transform& t, int layer) {
  t.gameObject().set_layer(layer);
  for (vz::Transform* child : t.children()) SetLayerBelow(*child, layer);
}

// A fixed sequence in 0..1, so the scenery is the same at every load.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  // Each call moves the sequence on, so one extra draw anywhere changes all the scenery placed
  // after it.
  float Next() {
    // Unsigned arithmetic wraps at 32 bits by definition, which the sequence relies on.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 gives 0 up to just
    // under 1, never 1 itself.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

// --- the road ---------------------------------------------------------------------------

Vector3 PointPlace(int index) {
  // Point 0 stands at x = 0, z = 0. Point 2 has sin(1.6), close to 1, so it stands at x = 1.5, z =
  // 6.8, the far right of a swing.
  const float i = static_cast<float>(index);
  return {kRoadSwing * std::sin(i * kRoadBend), kPathHeight, i * kPointStep};
}

// The side of a point its label takes: the one toward the middle of the map, where the
// view has room.
float LabelSide(int index) { return PointPlace(index).x > 0.0f ? -1.0f : 1.0f; }

// The path runs through every point, from a lead-in below the first view to the castle.
vz::SplinePath& BuildPath(vz::Transform& root, MapManager& manager) {
  // The path sits at the root's origin without rotation, so a point in the map's coordinates is
  // also local to the path.
  vz::SplinePath& path = Node("Map Path", root, Vector3(0)).AddComponent<vz::SplinePath>();
  // The lead-in keeps the first point's x and only steps back in z, so the path has two more
  // points than the map. Spline point i + 1 is therefore map point i.
  std::vector<Vector3> points{PointPlace(0) - Vector3(0, 0, kPointStep * kRoadLeadIn)};
  for (int i = 0; i < kMapPointCount; ++i) points.push_back(PointPlace(i));
  points.push_back(PointPlace(kMapPointCount - 1) + Vector3(0, 0, kPointStep * kRoadLeadOut));
  // The shape must be set before the loop below, which projects onto it.
  path.SetPoints(std::move(points));

  vz::SplineTriggerGroup group;
  group.name = "Map Points";
  for (int i = 0; i < kMapPointCount; ++i) {
    vz::SplineTrigger trigger;
    trigger.name = "Point " + std::to_string(i);
    // A trigger's position is a fraction of the path, not a distance or an index. Projecting needs
    // world space, hence the transform. Because of the lead-in, the first trigger lies some way
    // after zero.
    trigger.position = path.Project(path.transform().TransformPoint(PointPlace(i)));
    // All triggers call the same method. They are stored in point order, so a trigger's place in
    // the group is its point's index.
    trigger.onCross.Add(&manager, &MapManager::TriggerPoint);
    group.triggers.push_back(std::move(trigger));
  }
  path.triggerGroups.push_back(std::move(group));
  return path;
}

// A flat strip along the path, `width` wide at `height`, in the root's space.
std::shared_ptr<vz::Mesh> Ribbon(const vz::SplinePath& path, const vz::Transform& root, float width,
                                 float height) {
  // One cross-section about every 0.25 m: a path of 10 m gives 40 steps. The minimum of two keeps
  // the division below valid for a very short path.
  const int steps = std::max(2, static_cast<int>(path.length() / 0.25));
  std::vector<Vector3> vertices, normals;
  std::vector<vz::Vector2> uv;
  std::vector<std::uint32_t> triangles;
  for (int k = 0; k <= steps; ++k) {
    const double percent = static_cast<double>(k) / steps;
    // The path answers in world space, while the mesh hangs under the root, so both place and
    // direction are brought back. Without this the road would be shifted by the map's origin
    // twice.
    Vector3 centre = root.InverseTransformPoint(path.EvaluatePosition(percent));
    Vector3 ahead = root.InverseTransformDirection(path.EvaluateDirection(percent));
    // The direction is flattened first, so the strip stays level across. Up crossed with +z gives
    // +x, the right-hand side of the walker.
    Vector3 right = vz::vec3::Normalize(glm::cross(vz::vec3::kUp, Vector3(ahead.x, 0.0f, ahead.z)));
    // Replaces the path's own height, which is for the walker's feet, with that of the strip.
    centre.y = height;
    vertices.push_back(centre - right * (width * 0.5f));
    vertices.push_back(centre + right * (width * 0.5f));
    normals.insert(normals.end(), 2, vz::vec3::kUp);
    // The texture repeats once every four steps, about a metre, whatever the length of the road.
    const float v = static_cast<float>(k) * 0.25f;
    uv.push_back({0.0f, v});
    uv.push_back({1.0f, v});
    // The first cross-section has nothing behind it to join. From then on each step adds one quad:
    // at k = 1 the indices are l0 = 0, r0 = 1, l1 = 2 and r1 = 3.
    if (k == 0) continue;
    // Clockwise seen from above: left ahead, right ahead, right behind, left behind.
    const std::uint32_t l0 = static_cast<std::uint32_t>(2 * (k - 1)), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    triangles.insert(triangles.end(), {l1, r1, r0, l1, r0, l0});
  }
  auto mesh = std::make_shared<vz::Mesh>();
  mesh->name = "Map Road";
  mesh->set_vertices(std::move(vertices));
  mesh->set_normals(std::move(normals));
  mesh->set_uv(std::move(uv));
  mesh->set_triangles(std::move(triangles));
  return mesh;
}

// The edge strip is 0.35 wider than the surface, so 0.175 shows on each side. The surface lies
// 0.015 higher, which hides the edge beneath it and keeps the two from flickering.
void BuildRoad(vz::Transform& root, const vz::SplinePath& path, const MapLook& look) {
  vz::GameObject& road = Node("Road", root, Vector3(0));
  Node("Road Edge", road.transform(), Vector3(0))
      .AddComponent<vz::MeshRenderer>(Ribbon(path, root, kRoadWidth + 0.35f, 0.025f), look.roadEdge);
  Node("Road Surface", road.transform(), Vector3(0))
      .AddComponent<vz::MeshRenderer>(Ribbon(path, root, kRoadWidth, 0.04f), look.road);
}

// --- the points -------------------------------------------------------------------------

vz::GameObject& Padlock(vz::Transform& point, const Vector3& at, const MapLook& look) {
  vz::GameObject& lock = Node("Locked Image", point, at);
  vz::Transform& t = lock.transform();
  Part(t, "Body", PrimitiveType::Cube, {0, 0.22f, 0}, {0.5f, 0.42f, 0.22f}, look.lockBody);
  // The sides span 0.42 to 0.66, from the top of the body up to the bar that joins them. The bar
  // is a cylinder laid on its side by the 90 degree turn about z.
  for (float x : {-0.15f, 0.15f}) {
    Part(t, "Shackle Side", PrimitiveType::Cylinder, {x, 0.54f, 0}, {0.08f, 0.12f, 0.08f}, look.lockMetal);
  }
  Part(t, "Shackle Top", PrimitiveType::Cylinder, {0, 0.66f, 0}, {0.08f, 0.19f, 0.08f}, look.lockMetal, {0, 0, 90});
  // The keyhole is on the -z face, the one toward the map camera. Turning the thin cylinder about
  // x makes its round end face that way.
  Part(t, "Keyhole", PrimitiveType::Cylinder, {0, 0.26f, -0.11f}, {0.1f, 0.01f, 0.1f}, look.ink, {90, 0, 0});
  Part(t, "Key Slot", PrimitiveType::Cube, {0, 0.18f, -0.11f}, {0.04f, 0.1f, 0.02f}, look.ink);
  return lock;
}

vz::GameObject& Flag(vz::Transform& point, const Vector3& at, const MapLook& look) {
  vz::GameObject& flag = Node("Unlocked Image", point, at);
  vz::Transform& t = flag.transform();
  Part(t, "Pole", PrimitiveType::Cylinder, {-0.22f, 0.55f, 0}, {0.06f, 0.55f, 0.06f}, look.pole);
  Part(t, "Knob", PrimitiveType::Sphere, {-0.22f, 1.12f, 0}, Vector3(0.13f), look.gold);
  Part(t, "Banner", PrimitiveType::Cube, {0.06f, 0.88f, 0}, {0.52f, 0.34f, 0.04f}, look.flag);
  // Shifted 0.01 toward the camera, so its front stands 0.005 proud of the thicker banner and
  // stays visible.
  Part(t, "Banner Stripe", PrimitiveType::Cube, {0.08f, 0.88f, -0.01f}, {0.4f, 0.08f, 0.03f}, look.pole);
  return flag;
}

// An octahedron of unit height with flat faces, for the bonus gem.
std::shared_ptr<vz::Mesh> GemMesh() {
  // Built on the first call and then shared by all gems for the rest of the run, so the mesh must
  // not be changed for a single one.
  static std::shared_ptr<vz::Mesh> mesh = [] {
    const Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    const Vector3 rim[4] = {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}};
    std::vector<Vector3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    // Each face gets three vertices of its own, 24 in all, because shared corners would need one
    // averaged normal and the stone would look round. The corner order decides the normal as well
    // as the visible side.
    auto face = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
      const Vector3 n = vz::vec3::Normalize(glm::cross(b - a, c - a));
      for (const Vector3& v : {a, b, c}) {
        triangles.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(v);
        normals.push_back(n);
      }
    };
    for (int i = 0; i < 4; ++i) {
      const Vector3& a = rim[i];
      // The remainder joins the last rim corner back to the first, closing the ring.
      const Vector3& b = rim[(i + 1) % 4];
      face(top, b, a);  // clockwise seen from outside
      face(bottom, a, b);
    }
    auto m = std::make_shared<vz::Mesh>();
    m->name = "Map Gem";
    m->set_vertices(std::move(vertices));
    m->set_normals(std::move(normals));
    m->set_triangles(std::move(triangles));
    return m;
  }();
  return mesh;
}

// A bonus point's picture: a gem standing on its tip.
vz::GameObject& Gem(vz::Transform& point, const Vector3& at, const MapLook& look) {
  vz::GameObject& gem = Node("Unlocked Image", point, at);
  // The stone is scaled on its own node, so the sparkle beside it keeps its round shape.
  vz::GameObject& stone = Node("Gem", gem.transform(), {0, 0.5f, 0}, {0, 20, 0});
  stone.transform().set_localScale({0.55f, 0.8f, 0.55f});
  stone.AddComponent<vz::MeshRenderer>(GemMesh(), look.gem);
  Part(gem.transform(), "Sparkle", PrimitiveType::Sphere, {0.12f, 0.68f, -0.2f}, Vector3(0.08f), look.pole);
  return gem;
}

// The lid swings up and back on its hinge; the clip holds it open, with a small bounce.
std::shared_ptr<const vz::AnimatorController> BoxController() {
  // A single key holds the lid shut. The track is found by node name, so "Lid Hinge" must match
  // the node that GiftBox makes.
  auto closed = std::make_shared<vz::AnimationClip>("Box Closed", 1.0f);
  closed->Key("Lid Hinge", 0.0f, Vector3(0));
  auto open = std::make_shared<vz::AnimationClip>("Box Open", 0.6f, false);
  // The lid overshoots to 125 degrees, falls back to 98 and settles at 110 by 0.45 s. The clip
  // does not loop, so it stays there.
  open->Key("Lid Hinge", 0.0f, Vector3(0))
      .Key("Lid Hinge", 0.18f, Vector3(125, 0, 0))
      .Key("Lid Hinge", 0.32f, Vector3(98, 0, 0))
      .Key("Lid Hinge", 0.45f, Vector3(110, 0, 0));
  auto c = std::make_shared<vz::AnimatorController>();
  c->name = "Gift Box";
  // The trigger's name comes from MapButton, so both sides use the same one. There is no way back
  // from Open: once opened, a box stays open. The blend takes no time, so the lid follows its keys
  // from the first moment.
  c->AddTrigger(MapButton::kOpenBoxTrigger)
      .AddState({.name = "Closed", .clip = closed})
      .AddState({.name = "Open", .clip = open})
      .AddTransition({.from = "Closed", .to = "Open", .conditions = {{MapButton::kOpenBoxTrigger}}, .duration = 0.0f});
  return c;
}

vz::GameObject& GiftBox(vz::Transform& point, const Vector3& at, const MapLook& look) {
  vz::GameObject& box = Node("Box", point, at);
  vz::Transform& t = box.transform();
  Part(t, "Crate", PrimitiveType::Cube, {0, 0.25f, 0}, {0.62f, 0.5f, 0.62f}, look.giftBox);
  // Both ribbons are 0.01 larger than the crate on the faces they cross, so they show on its
  // surface without flickering.
  Part(t, "Ribbon Across", PrimitiveType::Cube, {0, 0.25f, 0}, {0.14f, 0.51f, 0.63f}, look.ribbon);
  Part(t, "Ribbon Along", PrimitiveType::Cube, {0, 0.25f, 0}, {0.63f, 0.51f, 0.14f}, look.ribbon);
  // The hinge lies on the crate's top back edge and the lid is set forward by the same 0.33, so it
  // is centred when shut. Turning the hinge then swings the lid about that edge instead of its
  // middle.
  vz::Transform& hinge = Node("Lid Hinge", t, {0, 0.5f, 0.33f}).transform();
  Part(hinge, "Lid", PrimitiveType::Cube, {0, 0.06f, -0.33f}, {0.7f, 0.13f, 0.7f}, look.giftBox);
  Part(hinge, "Lid Ribbon", PrimitiveType::Cube, {0, 0.06f, -0.33f}, {0.15f, 0.14f, 0.71f}, look.ribbon);
  for (float x : {-0.1f, 0.1f}) {
    // Turns the two halves of the bow by -25 and 25 degrees.
    Part(hinge, "Bow", PrimitiveType::Sphere, {x, 0.16f, -0.33f}, {0.2f, 0.14f, 0.12f}, look.ribbon, {0, 0, x * 250});
  }
  box.AddComponent<vz::Animator>().controller = BoxController();
  return box;
}

// The turn of -90 degrees about x points the cone's axis up, and the burst starts 0.6 above the
// prop, over the box. playOnAwake keeps its default here; BuildPoint switches the object off at
// once, so nothing plays until it is switched on.
vz::GameObject& Confetti(vz::Transform& point, const Vector3& at, const MapLook& look) {
  vz::GameObject& go = Node("Box Open Effect", point, at + Vector3(0, 0.6f, 0), {-90, 0, 0});
  vz::ParticleSystem& ps = go.AddComponent<vz::ParticleSystem>();
  ps.main.loop = false;
  ps.main.duration = 1.5f;
  ps.main.startLifetime = {0.9f, 1.6f};
  ps.main.startSpeed = {3.0f, 6.0f};
  ps.main.startSize = {0.08f, 0.18f};
  ps.main.startColor = Color::FromBytes(255, 214, 70);
  ps.main.startColorMax = Color::FromBytes(250, 110, 220);
  ps.main.gravityModifier = 0.6f;
  ps.main.simulationSpace = vz::ParticleSpace::World;
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {vz::ParticleBurst{0.0f, 60, 80, 1, 0.01f}};
  ps.shape.shapeType = vz::ParticleShape::Cone;
  ps.shape.angle = 35.0f;
  ps.shape.radius = 0.2f;
  ps.colorOverLifetime.enabled = true;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.end = 0.3f;
  ps.renderer.sharedMaterial = look.confetti;
  return go;
}

// Builds a point in its locked look and gives the button the materials and objects for the other
// states. The path's height is taken off so that the marker rests on the ground.
MapButton& BuildPoint(vz::Transform& root, int index, const MapLook& look) {
  vz::GameObject& go = Node("Map Point " + std::to_string(index), root, PointPlace(index) - Vector3(0, kPathHeight, 0));
  vz::Transform& t = go.transform();
  MapButton& button = go.AddComponent<MapButton>();
  button._mapButtonType = MapPointType(index);
  // The lower disc spans 0 to 0.1 and the upper one 0.08 to 0.16, which is kMarkerTop, where the
  // props stand. Changing a disc means changing that constant too.
  button.bottomMesh = &Part(t, "Bottom", PrimitiveType::Cylinder, {0, 0.05f, 0}, {1.7f, 0.05f, 1.7f}, look.lockedBottom);
  button.upMesh = &Part(t, "Up", PrimitiveType::Cylinder, {0, 0.12f, 0}, {1.3f, 0.04f, 1.3f}, look.lockedUp);
  button.upLocked_Mat = look.lockedUp;
  button.bottomLocked_Mat = look.lockedBottom;
  button.upUnlock_Mat = look.unlockUp;
  button.bottomUnlock_Mat = look.unlockBottom;
  button.upOpen_Mat = look.openUp;
  button.bottomOpen_Mat = look.openBottom;
  // The minus puts the prop opposite the label. Point 0 has its label on the right and its prop at
  // x = -0.42; point 2, out on the right, has them the other way round.
  const Vector3 prop(-LabelSide(index) * kPropPlace.x, kPropPlace.y, kPropPlace.z);
  // Padlock, flag or gem, and gift box share one place, so they would run into each other if shown
  // together.
  button.lockedImage = &Padlock(t, prop, look);
  // Normal levels leave box and boxOpenEffect unset, so code that uses them must keep to bonus
  // points.
  if (button._mapButtonType == MapButtonType::BonusLevel) {
    button.unlockedImage = &Gem(t, prop, look);
    button.box = &GiftBox(t, prop, look);
    button.boxOpenEffect = &Confetti(t, prop, look);
    button.box->SetActive(false);
    button.boxOpenEffect->SetActive(false);
  } else {
    button.unlockedImage = &Flag(t, prop, look);
  }
  button.unlockedImage->SetActive(false);
  return button;
}

// --- the walker -------------------------------------------------------------------------

std::shared_ptr<vz::AnimationClip> IdleClip() {
  // First and last keys are equal, so the loop has no jump. Legs and head get a key at zero
  // because the run clip moves them: without it the idle state would say nothing about where they
  // belong.
  auto c = std::make_shared<vz::AnimationClip>("Walker Idle", 1.6f);
  c->Key("Body", 0.0f, Vector3(0, 0, 0)).Key("Body", 0.8f, Vector3(0, 0, 3)).Key("Body", 1.6f, Vector3(0, 0, 0));
  c->Key("Arm.L", 0.0f, Vector3(0, 0, -10)).Key("Arm.L", 0.8f, Vector3(0, 0, -16)).Key("Arm.L", 1.6f, Vector3(0, 0, -10));
  c->Key("Arm.R", 0.0f, Vector3(0, 0, 10)).Key("Arm.R", 0.8f, Vector3(0, 0, 16)).Key("Arm.R", 1.6f, Vector3(0, 0, 10));
  c->Key("Leg.L", 0.0f, Vector3(0)).Key("Leg.R", 0.0f, Vector3(0)).Key("Head", 0.0f, Vector3(0));
  return c;
}

// Legs and arms swing in opposition, the body leans into the run.
std::shared_ptr<vz::AnimationClip> RunClip() {
  // One cycle holds two steps, so each leg comes forward once in 0.4 s.
  constexpr float kStride = 0.4f;
  auto c = std::make_shared<vz::AnimationClip>("Walker Run", kStride);
  for (float t : {0.0f, kStride * 0.5f, kStride}) {
    // The comparison is exact because t is taken from the same constant expression. The sign goes
    // 1, -1, 1: the left leg is at 40, -40, 40 degrees while the right leg and the left arm do the
    // opposite.
    const float s = t == kStride * 0.5f ? -1.0f : 1.0f;
    c->Key("Leg.L", t, Vector3(40 * s, 0, 0)).Key("Leg.R", t, Vector3(-40 * s, 0, 0));
    c->Key("Arm.L", t, Vector3(-50 * s, 0, -12)).Key("Arm.R", t, Vector3(50 * s, 0, 12));
  }
  for (float t : {0.0f, kStride * 0.25f, kStride * 0.5f, kStride * 0.75f, kStride}) {
    // The body dips twice per cycle, once for each step: low at 0, 0.2 and 0.4 s, high at 0.1 and
    // 0.3 s. The head tilts back as the body leans, so the face stays up.
    const bool low = t == 0.0f || t == kStride * 0.5f || t == kStride;
    c->Key("Body", t, Vector3(low ? 14.0f : 9.0f, 0, 0)).Key("Head", t, Vector3(low ? -8.0f : -4.0f, 0, 0));
  }
  return c;
}

std::shared_ptr<const vz::AnimatorController> WalkerController() {
  auto c = std::make_shared<vz::AnimatorController>();
  c->name = "Walker";
  // One flag drives both ways: Run is entered while it is set and left when it is cleared. Its
  // name comes from MapManager, which sets it.
  c->AddBool(MapManager::kRunParameter)
      .AddState({.name = "Idle", .clip = IdleClip()})
      .AddState({.name = "Run", .clip = RunClip()})
      .AddTransition({.from = "Idle", .to = "Run", .conditions = {{MapManager::kRunParameter}}, .duration = 0.1f})
      .AddTransition({.from = "Run",
                      .to = "Idle",
                      .conditions = {{MapManager::kRunParameter, vz::ConditionMode::IfNot}},
                      .duration = 0.15f});
  return c;
}

// The hammer turns about its own x axis, which points along the walker's forward, so it
// whirls like a windmill in his hand, seen from behind.
vz::Transform& MapHammer(vz::Transform& hand, const MapLook& look) {
  vz::Transform& hammer = Node("Map Hammer", hand, {0, 0, 0}, {0, -90, 0}).transform();
  Part(hammer, "Handle", PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.06f, 0.22f, 0.06f}, look.wood);
  Part(hammer, "Head", PrimitiveType::Cube, {0, 0.44f, 0}, {0.16f, 0.16f, 0.36f}, look.steel);
  for (float z : {-0.19f, 0.19f}) {
    Part(hammer, "Cap", PrimitiveType::Cube, {0, 0.44f, z}, {0.18f, 0.18f, 0.03f}, look.gold);
  }
  return hammer;
}

// The node sits at the joint and the meshes hang below it, so turning the node swings the limb
// from shoulder or hip. Its name must match a track in the idle and run clips.
vz::Transform& Limb(vz::Transform& parent, const char* name, const Vector3& joint, const MaterialPtr& cloth,
                    const MaterialPtr& end, const Vector3& endScale) {
  vz::Transform& bone = Node(name, parent, joint).transform();
  Part(bone, "Limb", PrimitiveType::Capsule, {0, -0.12f, 0}, {0.13f, 0.1f, 0.13f}, cloth);
  Part(bone, "End", PrimitiveType::Sphere, {0, -0.25f, 0.03f}, endScale, end);
  return bone;
}

struct WalkerParts {
  vz::SplineFollower* follower;
  vz::Animator* animator;
  vz::Transform* hammer;
};

WalkerParts BuildWalker(vz::Transform& root, vz::SplinePath& path, const MapLook& look) {
  vz::GameObject& go = Node("Walker", root, Vector3(0));
  vz::SplineFollower& follower = go.AddComponent<vz::SplineFollower>();
  follower.spline = &path;
  // The walker stands still until something gives him a speed.
  follower.followSpeed = 0.0f;
  // Starts him on the first point rather than at the beginning of the lead-in. The triggers must
  // exist by now: front() on an empty list is undefined.
  follower.SetPercent(path.triggerGroups.front().triggers.front().position);

  // The follower moves the outer object and the animator poses what is below this one, so the two
  // do not write to the same transform.
  vz::GameObject& figure = Node("Figure", go.transform(), Vector3(0));
  vz::Transform& body = Node("Body", figure.transform(), {0, 0.3f, 0}).transform();
  Part(body, "Torso", PrimitiveType::Sphere, {0, 0.2f, 0}, {0.48f, 0.5f, 0.44f}, look.skin);
  Part(body, "Tummy", PrimitiveType::Sphere, {0, 0.16f, 0.14f}, {0.32f, 0.32f, 0.2f}, look.tummy);
  Part(body, "Shorts", PrimitiveType::Sphere, {0, 0.02f, 0}, {0.5f, 0.28f, 0.46f}, look.shorts);
  // Head, arms and legs are children of the body, so its sway and lean carry the whole figure.
  vz::Transform& head = Node("Head", body, {0, 0.45f, 0}).transform();
  Part(head, "Skull", PrimitiveType::Sphere, {0, 0.17f, 0}, Vector3(0.46f), look.skin);
  for (float x : {-0.09f, 0.09f}) {
    Part(head, "Eye", PrimitiveType::Sphere, {x, 0.22f, 0.18f}, {0.12f, 0.15f, 0.1f}, look.eyeWhite);
  }
  Part(head, "Antenna", PrimitiveType::Capsule, {0.02f, 0.46f, 0}, {0.03f, 0.07f, 0.03f}, look.skin, {0, 0, -12});
  Part(head, "Antenna Tip", PrimitiveType::Sphere, {0.04f, 0.55f, 0}, Vector3(0.08f), look.shoes);
  Limb(body, "Arm.L", {-0.26f, 0.3f, 0}, look.skin, look.gloves, Vector3(0.14f));
  vz::Transform& armR = Limb(body, "Arm.R", {0.26f, 0.3f, 0}, look.skin, look.gloves, Vector3(0.14f));
  // An empty node at the glove, so the hammer follows the arm's swing without taking on the scale
  // of a mesh.
  vz::Transform& hand = Node("Hand.R", armR, {0, -0.26f, 0.03f}).transform();
  Limb(body, "Leg.L", {-0.12f, -0.02f, 0}, look.shorts, look.shoes, {0.15f, 0.11f, 0.22f});
  Limb(body, "Leg.R", {0.12f, -0.02f, 0}, look.shorts, look.shoes, {0.15f, 0.11f, 0.22f});

  vz::Animator& animator = figure.AddComponent<vz::Animator>();
  animator.controller = WalkerController();
  return {&follower, &animator, &MapHammer(hand, look)};
}

// --- the meadow -------------------------------------------------------------------------

// A sphere of diameter 1 with a tenth of the built-in one's triangles: the meadow holds
// hundreds of them, and few facets suit its plants.
std::shared_ptr<vz::Mesh> SoftSphere() {
  // Built once and shared by all plants, like the gem. Ten columns and seven bands give 88
  // vertices and 120 triangles.
  static std::shared_ptr<vz::Mesh> mesh = [] {
    constexpr int kAround = 10, kRings = 7;
    std::vector<Vector3> vertices, normals;
    std::vector<vz::Vector2> uv;
    for (int r = 0; r <= kRings; ++r) {
      const float lat = -vz::mathf::kPi / 2 + vz::mathf::kPi * static_cast<float>(r) / kRings;
      // The last column repeats the first one's place with u = 1, so a texture would meet at the
      // seam instead of running backwards across one band.
      for (int a = 0; a <= kAround; ++a) {
        const float lon = 2 * vz::mathf::kPi * static_cast<float>(a) / kAround;
        const Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        vertices.push_back(n * 0.5f);
        // On a sphere about the origin the direction to a vertex is also its normal, so shading is
        // smooth despite the few facets.
        normals.push_back(n);
        uv.push_back({static_cast<float>(a) / kAround, static_cast<float>(r) / kRings});
      }
    }
    std::vector<std::uint32_t> triangles;
    // Clockwise seen from outside, the side the normals face.
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      // If the face points against its corners' normals, two corners are swapped, so callers need
      // not care about their order.
      const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
      triangles.insert(triangles.end(), {a, b, c});
    };
    // Rows hold eleven vertices because of the repeated column: at(1, 0) is 11.
    auto at = [](int r, int a) { return static_cast<std::uint32_t>(r * (kAround + 1) + a); };
    for (int r = 0; r < kRings; ++r) {
      for (int a = 0; a < kAround; ++a) {
        // At a pole a whole row falls on one point, so a triangle with two corners there would
        // have no area. The first test skips those at the bottom, the second those at the top.
        if (r > 0) triangle(at(r, a), at(r, a + 1), at(r + 1, a + 1));
        if (r + 1 < kRings) triangle(at(r, a), at(r + 1, a + 1), at(r + 1, a));
      }
    }
    auto m = std::make_shared<vz::Mesh>();
    m->name = "Map Soft Sphere";
    m->set_vertices(std::move(vertices));
    m->set_normals(std::move(normals));
    m->set_uv(std::move(uv));
    m->set_triangles(std::move(triangles));
    return m;
  }();
  return mesh;
}

// The same as Part but with the light sphere, which is 1 across, so the scale is the size in
// metres before the parent's own scale.
vz::MeshRenderer& Plant(vz::Transform& parent, const char* name, const Vector3& at, const Vector3& scale,
                        const MaterialPtr& material) {
  vz::GameObject& go = Node(name, parent, at);
  go.transform().set_localScale(scale);
  return go.AddComponent<vz::MeshRenderer>(SoftSphere(), material);
}

float RoadEnd() { return PointPlace(kMapPointCount - 1).z + kPointStep * kRoadLeadOut; }

void Tree(vz::Transform& parent, const Vector3& at, Scatter& s, const MapLook& look) {
  vz::GameObject& tree = Node("Tree", parent, at, {0, s.Range(0, 360), 0});
  // Scaling the tree's node scales trunk and crown together and keeps the foot on the ground.
  tree.transform().set_localScale(Vector3(s.Range(0.8f, 1.25f)));
  vz::Transform& t = tree.transform();
  Part(t, "Trunk", PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.2f, 0.35f, 0.2f}, look.trunk);
  Plant(t, "Crown", {0, 1.05f, 0}, {1.05f, 0.95f, 1.05f}, look.leaves);
  Plant(t, "Crown Top", {0.14f, 1.45f, -0.08f}, {0.62f, 0.58f, 0.62f}, look.leavesLight);
}

void Pine(vz::Transform& parent, const Vector3& at, Scatter& s, const MapLook& look) {
  vz::GameObject& pine = Node("Pine", parent, at);
  pine.transform().set_localScale(Vector3(s.Range(0.85f, 1.3f)));
  vz::Transform& t = pine.transform();
  Part(t, "Trunk", PrimitiveType::Cylinder, {0, 0.25f, 0}, {0.16f, 0.25f, 0.16f}, look.trunk);
  Plant(t, "Tier", {0, 0.65f, 0}, {1.0f, 0.5f, 1.0f}, look.pine);
  Plant(t, "Tier", {0, 1.05f, 0}, {0.74f, 0.46f, 0.74f}, look.pine);
  Plant(t, "Tier", {0, 1.4f, 0}, {0.44f, 0.4f, 0.44f}, look.pine);
}

void Bush(vz::Transform& parent, const Vector3& at, Scatter& s, const MapLook& look) {
  vz::GameObject& bush = Node("Bush", parent, at, {0, s.Range(0, 360), 0});
  vz::Transform& t = bush.transform();
  Plant(t, "Leaves", {0, 0.18f, 0}, {0.6f, 0.45f, 0.6f}, look.bush);
  Plant(t, "Leaves", {0.3f, 0.13f, 0.1f}, {0.4f, 0.32f, 0.4f}, look.leavesLight);
}

void Rock(vz::Transform& parent, const Vector3& at, Scatter& s, const MapLook& look) {
  vz::GameObject& rock = Node("Rock", parent, at, {0, s.Range(0, 360), 0});
  vz::Transform& t = rock.transform();
  Part(t, "Stone", PrimitiveType::Cube, {0, 0.12f, 0}, {0.5f, 0.34f, 0.4f}, look.rock, {8, 0, 14});
  Part(t, "Pebble", PrimitiveType::Cube, {0.34f, 0.06f, 0.12f}, {0.22f, 0.16f, 0.2f}, look.rock, {0, 30, -10});
}

void Flowers(vz::Transform& parent, const Vector3& at, Scatter& s, const MapLook& look) {
  vz::GameObject& patch = Node("Flowers", parent, at);
  // The upper bound of 3.99 keeps the index in 0 to 3: a draw of 0.6 gives 2.39 and so petals[2].
  // The whole patch shares one colour.
  const MaterialPtr& petals = look.petals[static_cast<int>(s.Range(0, 3.99f))];
  for (int i = 0; i < 5; ++i) {
    const Vector3 p(s.Range(-0.4f, 0.4f), 0.0f, s.Range(-0.4f, 0.4f));
    // Too small to show their facets: cubes are the cheapest shapes.
    Part(patch.transform(), "Stem", PrimitiveType::Cube, p + Vector3(0, 0.08f, 0), {0.03f, 0.16f, 0.03f}, look.stem);
    Part(patch.transform(), "Bloom", PrimitiveType::Cube, p + Vector3(0, 0.18f, 0), Vector3(0.11f), petals,
         {0, s.Range(0, 90), 45});
  }
}

// Only x and z of the size are used, as diameters. The water's top is at 0.032 and the shore's at
// 0.024, so the water covers all but a rim 0.25 wide.
void Pond(vz::Transform& parent, const Vector3& at, const Vector3& size, const MapLook& look) {
  vz::GameObject& pond = Node("Pond", parent, at);
  Part(pond.transform(), "Shore", PrimitiveType::Cylinder, {0, 0.012f, 0}, {size.x + 0.5f, 0.012f, size.z + 0.5f},
       look.shore);
  Part(pond.transform(), "Water", PrimitiveType::Cylinder, {0, 0.02f, 0}, {size.x, 0.012f, size.z}, look.water);
}

// A fairy-tale castle waits at the end of the road.
void Castle(vz::Transform& parent, const MapLook& look) {
  // Stands on the ground, 1.6 m past the end of the road, so the front of the gate is a little
  // beyond the last of the surface.
  vz::Transform& t = Node("Castle", parent, PointPlace(kMapPointCount - 1) +
                                                Vector3(0, -kPathHeight, kPointStep * kRoadLeadOut + 1.6f))
                         .transform();
  Part(t, "Keep", PrimitiveType::Cube, {0, 1.0f, 0.6f}, {2.6f, 2.0f, 1.6f}, look.wall);
  Part(t, "Gate", PrimitiveType::Cube, {0, 0.45f, -0.21f}, {0.7f, 0.9f, 0.05f}, look.trunk);
  for (float x : {-1.5f, 1.5f}) {
    Part(t, "Tower", PrimitiveType::Cylinder, {x, 1.4f, 0.3f}, {0.9f, 1.4f, 0.9f}, look.wall);
    Part(t, "Dome", PrimitiveType::Sphere, {x, 2.85f, 0.3f}, {1.0f, 0.9f, 1.0f}, look.roof);
    Part(t, "Pennant", PrimitiveType::Cube, {x + 0.2f, 3.45f, 0.3f}, {0.4f, 0.22f, 0.03f}, look.flag);
    Part(t, "Mast", PrimitiveType::Cylinder, {x, 3.3f, 0.3f}, {0.04f, 0.35f, 0.04f}, look.pole);
  }
}

// Room on both sides of the road for `radius`, away from where the walker runs.
bool ClearOfRoad(const vz::SplinePath& path, const vz::Transform& root, const Vector3& local, float radius) {
  // The path works in world space, while the candidate is given in the map's own coordinates.
  const Vector3 world = root.TransformPoint(local);
  Vector3 nearest = path.EvaluatePosition(path.Project(world));
  // Equal heights make the distance purely horizontal; otherwise the path's 0.1 of height would
  // add to it.
  nearest.y = world.y;
  // Half the road, the plant's radius and a margin of 0.35: a tree of radius 0.75 must stand more
  // than 1.675 m from the middle of the road.
  return vz::vec3::Distance(nearest, world) > kRoadWidth * 0.5f + radius + 0.35f;
}

void BuildMeadow(vz::Transform& root, const vz::SplinePath& path, const MapLook& look) {
  vz::Transform& meadow = Node("Meadow", root, Vector3(0)).transform();
  // The ground starts 10 m before the road, at z = -16.8, and ends 30 m after it, which leaves
  // room for the castle.
  const float start = PointPlace(0).z - kPointStep * kRoadLeadIn - 10.0f, end = RoadEnd() + 30.0f;
  // The cube is 1 high and centred at -0.5, so its top is the y = 0 that everything else stands
  // on.
  Part(meadow, "Ground", PrimitiveType::Cube, {0, -0.5f, (start + end) * 0.5f}, {60.0f, 1.0f, end - start}, look.grass);
  Scatter s(0x5EEDu);
  // The patches are 0.01 high, above the grass but below the ponds' shores, so overlapping layers
  // keep a fixed order.
  for (float z = start + 4.0f; z < end - 10.0f; z += 7.0f) {
    Part(meadow, "Patch", PrimitiveType::Cylinder, {s.Range(-9, 9), 0.005f, z + s.Range(-2, 2)},
         {s.Range(3, 6), 0.005f, s.Range(3, 6)}, look.meadow);
  }
  for (const auto& [at, size] : {std::pair{Vector3(-6.5f, 0, 9), Vector3(3.4f, 1, 2.4f)},
                                 std::pair{Vector3(6.8f, 0, 31), Vector3(3.0f, 1, 4.0f)},
                                 std::pair{Vector3(-7.0f, 0, 58), Vector3(4.0f, 1, 2.6f)},
                                 std::pair{Vector3(7.2f, 0, 92), Vector3(3.2f, 1, 3.0f)},
                                 std::pair{Vector3(-6.8f, 0, 121), Vector3(3.6f, 1, 2.8f)}}) {
    Pond(meadow, at, size, look);
  }
  Castle(meadow, look);
  std::vector<Vector3> taken;
  // This counts tries, not plants: a place that is too close to something is dropped, not drawn
  // again, so the loop always ends.
  for (int i = 0; i < 760; ++i) {
    const Vector3 at(s.Range(-8.5f, 8.5f), 0.0f, s.Range(start + 6.0f, end - 12.0f));
    // One draw decides both the room needed and the kind, so the 0.45 on the next line must stay
    // equal to the limit for pines below.
    const float pick = s.Next();
    const float radius = pick < 0.45f ? 0.75f : 0.35f;
    bool crowded = !ClearOfRoad(path, root, at, radius);
    // Uses the new plant's radius alone: a tree keeps 1.25 m from earlier plants, a small plant
    // 0.85 m. Each try compares with all the plants so far, which is affordable at load for these
    // numbers.
    for (const Vector3& other : taken) crowded = crowded || vz::vec3::Distance(other, at) < radius + 0.5f;
    if (crowded) continue;
    taken.push_back(at);
    // Of the draws, about 30% are trees, 15% pines, 18% bushes, 10% rocks and 27% flowers. The
    // plants that end up standing differ from this, since trees and pines are refused more often.
    if (pick < 0.3f) {
      Tree(meadow, at, s, look);
    } else if (pick < 0.45f) {
      Pine(meadow, at, s, look);
    } else if (pick < 0.63f) {
      Bush(meadow, at, s, look);
    } else if (pick < 0.73f) {
      Rock(meadow, at, s, look);
    } else {
      Flowers(meadow, at, s, look);
    }
  }
}

// --- the map's view ---------------------------------------------------------------------

struct MapView {
  vz::GameObject* cameraObject;
  vz::Camera* camera;
  vz::Transform* target;
};

MapView BuildMapCamera(vz::Transform& root) {
  // Starts level with the first point but at x = 0, so the view is centred on the map rather than
  // on the swinging road.
  vz::Transform& target = Node("Map Camera Target", root, {0, 0, PointPlace(0).z}).transform();
  // The camera is the target's child, so moving the target carries the view along at a fixed
  // distance.
  vz::GameObject& go = Node("Map Camera", target, kCameraOffset);
  // Must come after the camera is placed, as the angle depends on it. From 10 up and 5 behind to 4
  // ahead is 10 down over 9 forward, about 48 degrees below level.
  go.transform().LookAt(target.position() + kCameraLookAhead);
  vz::Camera& camera = go.AddComponent<vz::Camera>();
  camera.fieldOfView = 50.0f;
  camera.farClipPlane = 120.0f;
  camera.clearFlags = vz::CameraClearFlags::SolidColor;
  // The same colour as the grass, so the edge of the ground does not stand out.
  camera.backgroundColor = Color::FromBytes(122, 190, 96);
  camera.cullingMask = 1 << kMapLayer;
  go.SetActive(false);
  return {&go, &camera, &target};
}

// The badge is flat interface, but its label component is given the marker, the map camera and an
// offset, from which its place on the screen can be found. The camera must therefore be built
// before the badges.
void Badge(vz::RectTransform& canvas, MapButton& point, int index, vz::Camera& view) {
  const bool bonus = point._mapButtonType == MapButtonType::BonusLevel;
  const vz::Vector2 size = bonus ? vz::Vector2(190, 92) : vz::Vector2(104, 104);
  const Color fill = bonus ? Color::FromBytes(150, 88, 224) : Color::FromBytes(40, 64, 140);
  vz::RectTransform& badge = ui::Rect("Badge " + std::to_string(index), canvas, {ui::kCentre, {0, 0}, size});
  vz::Image& rim = ui::Panel("Rim", badge, {ui::kCentre, {0, 0}, size}, Color::White());
  // Fourteen units smaller than the rim, which leaves a white border of 7 all round.
  vz::Image& face = ui::Panel("Face", badge, {ui::kCentre, {0, 0}, size - vz::Vector2(14, 14)}, fill);
  for (vz::Image* image : {&rim, &face}) {
    image->sprite = sprites::Disc();
    // The badge must not catch the taps and drags meant for the map.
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
  // Made after the badges, so those that slide under the top of the screen pass behind the header.
  ui::Panel("Header", root, {ui::kTop, {0, 0}, {1080, 230}}, Color(0.05f, 0.12f, 0.2f, 0.28f));
  ui::Title("Title", root, {ui::kTop, {0, -50}, {1000, 130}}, "LEVEL MAP", 104, Color::White(),
            Color::FromBytes(255, 214, 90));
  // Switched off once complete; the canvas and the map camera are separate objects and must be
  // shown together.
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
  // The game camera is optional: without one, or without a camera on it, the mask step is skipped
  // and the rest is still bound.
  vz::Camera* gameCamera = options.gameCam ? options.gameCam->GetComponent<vz::Camera>() : nullptr;
  // Clears the map's bit alone and leaves the camera's other layers as they were. The map camera
  // has the opposite mask, just that bit.
  if (gameCamera) gameCamera->cullingMask &= ~(1 << kMapLayer);
}

}  // namespace

MapButtonType MapPointType(int index) {
  // With six points to a group the last is the bonus: indices 5, 11, 17 and so on; 0 to 4 are
  // normal levels.
  return index % kPointsPerBonus == kPointsPerBonus - 1 ? MapButtonType::BonusLevel : MapButtonType::Level;
}

std::string MapPointCaption(int index) {
  if (MapPointType(index) == MapButtonType::BonusLevel) return "BONUS";
  // Subtracts the bonus points passed so far, so the numbers run on without a gap: index 4 is "5",
  // index 5 is "BONUS", and index 6 gives 6 - 1 + 1 = "6".
  return std::to_string(index - index / kPointsPerBonus + 1);
}

MapParts BuildMap(const MapOptions& options) {
  const MapLook look = MakeLook();
  vz::Transform& root = vz::CreateGameObject("Level Map").transform();
  // Moved before anything is built under it, because the triggers are projected in world space.
  root.set_position(kMapOrigin);
  // Comes before the path, whose triggers are bound to it.
  MapManager& manager = Node("Map Manager", root, Vector3(0)).AddComponent<MapManager>();

  vz::SplinePath& path = BuildPath(root, manager);
  BuildRoad(root, path, look);
  BuildMeadow(root, path, look);
  // The list is filled in point order; the badges take each button's index from its place here.
  for (int i = 0; i < kMapPointCount; ++i) manager.mapButton.emplace_back(&BuildPoint(root, i, look));
  WalkerParts walker = BuildWalker(root, path, look);
  MapView view = BuildMapCamera(root);
  SetLayerBelow(root, kMapLayer);
  // Needs the finished buttons and the camera. The canvas is not under the root, so the layer set
  // above does not reach it.
  vz::GameObject& mapCanvas = BuildMapCanvas(manager.mapButton, *view.camera);

  MapParts parts{&manager,        view.cameraObject, &mapCanvas,  &path, walker.follower,
                 walker.animator, walker.hammer,     view.target, manager.mapButton};
  // Last, when every piece exists, since the manager receives plain references to them.
  BindManager(parts, options);
  return parts;
}

}  // namespace scenes
