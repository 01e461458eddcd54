/*
 * Builds what the level map shows out of primitive shapes and a few generated meshes: road,
 * meadow, point markers and walker. The caller makes one Look first, since the other builders take
 * their materials from it, and the spline must be laid before the road and the meadow, which both
 * sample it. Those two builders only add objects under the root, while dressing a point or the
 * walker also hands back the parts that change later. Animation clips address nodes by name, so a
 * name given while building and the key in a clip must stay the same.
 */
#include "scenes/parts/map_art.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "interface/map/MapButton.h"
#include "interface/map/MapManager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_generators.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/parts/hammer_look.h"
#include "scenes/parts/hero_look.h"
#include "scenes/parts/map_layout.h"
#include "scenes/parts/shape_kit.h"

namespace scenes::map_art {
namespace {

using namespace map_layout;
using shape::Lit;
using shape::Node;
using shape::Part;
using vz::Color;
using vz::PrimitiveType;
using vz::Vector3;

// What stands on a point's marker stands on its top, on the side away from the label.
constexpr float kMarkerTop = 0.16f;
// Written for a point with side 1; DressPoint multiplies x by the side, so side -1 puts the prop
// at x = -0.42. Height and depth are the same on both sides.
constexpr Vector3 kPropPlace{0.42f, kMarkerTop, 0.3f};

// A fixed sequence in 0..1, so the scenery is the same at every load.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float Next() {
    // Unsigned arithmetic wraps at 32 bits, which this linear congruential step relies on. One
    // call moves the sequence one step, so an extra draw anywhere shifts all the later ones.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so dividing by 2^24 gives 0
    // up to but not including 1. A state of 0x80000000 gives 0.5.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

// --- the road ---------------------------------------------------------------------------

// The path sampled every quarter metre, at `height`, in the root's space.
std::vector<vz::meshgen::StripPoint> RoadLine(const vz::SplinePath& path, const vz::Transform& root, float height) {
  // A road 10 m long gets 40 steps and 41 points, both ends included. The minimum of 2 keeps a
  // path shorter than a quarter metre from dividing by zero below.
  const int steps = std::max(2, static_cast<int>(path.length() / 0.25));
  std::vector<vz::meshgen::StripPoint> line;
  for (int k = 0; k <= steps; ++k) {
    const double percent = static_cast<double>(k) / steps;
    Vector3 centre = root.InverseTransformPoint(path.EvaluatePosition(percent));
    // The height replaces the path's own y after the change into the root's space, so the ribbon
    // lies flat whatever height the path runs at.
    centre.y = height;
    line.push_back({centre, root.InverseTransformDirection(path.EvaluateDirection(percent))});
  }
  return line;
}

std::shared_ptr<vz::Mesh> Ribbon(const vz::SplinePath& path, const vz::Transform& root, float width, float height) {
  return vz::meshgen::GroundStrip(RoadLine(path, root, height), width, 0.25f, "Map Road");
}

// --- the points -------------------------------------------------------------------------

vz::GameObject& Padlock(vz::Transform& point, const Vector3& at, const Look& look) {
  // The origin is the bottom of the body, so the lock stands on whatever height it is given: the
  // body is centred at 0.22 and is 0.42 high.
  vz::GameObject& lock = Node("Locked Image", point, at);
  vz::Transform& t = lock.transform();
  Part("Body", t, PrimitiveType::Cube, {0, 0.22f, 0}, {0.5f, 0.42f, 0.22f}, look.lockBody);
  for (float x : {-0.15f, 0.15f}) {
    Part("Shackle Side", t, PrimitiveType::Cylinder, {x, 0.54f, 0}, {0.08f, 0.12f, 0.08f}, look.lockMetal);
  }
  // Turned on its side to bridge the two uprights. A cylinder reaches its y scale to either side
  // of its centre, so 0.19 ends flush with their outer faces: 0.15 plus a radius of 0.04.
  Part("Shackle Top", t, PrimitiveType::Cylinder, {0, 0.66f, 0}, {0.08f, 0.19f, 0.08f}, look.lockMetal, {0, 0, 90});
  // The body's front face is at z = -0.11, half its depth of 0.22. The disc is tipped to face that
  // way and sits half sunk in it, so only the side towards -z shows a keyhole.
  Part("Keyhole", t, PrimitiveType::Cylinder, {0, 0.26f, -0.11f}, {0.1f, 0.01f, 0.1f}, look.ink, {90, 0, 0});
  Part("Key Slot", t, PrimitiveType::Cube, {0, 0.18f, -0.11f}, {0.04f, 0.1f, 0.02f}, look.ink);
  return lock;
}

// An ordinary point's picture. It bears the same node name as the gem, because DressPoint puts one
// or the other in the same slot.
vz::GameObject& Flag(vz::Transform& point, const Vector3& at, const Look& look) {
  vz::GameObject& flag = Node("Unlocked Image", point, at);
  vz::Transform& t = flag.transform();
  Part("Pole", t, PrimitiveType::Cylinder, {-0.22f, 0.55f, 0}, {0.06f, 0.55f, 0.06f}, look.pole);
  Part("Knob", t, PrimitiveType::Sphere, {-0.22f, 1.12f, 0}, Vector3(0.13f), look.gold);
  Part("Banner", t, PrimitiveType::Cube, {0.06f, 0.88f, 0}, {0.52f, 0.34f, 0.04f}, look.flag);
  // The stripe's front is at z = -0.025 and the banner's at -0.02, so the stripe stands out by
  // 0.005 instead of flickering in the same plane. Its back stays inside the cloth.
  Part("Banner Stripe", t, PrimitiveType::Cube, {0.08f, 0.88f, -0.01f}, {0.4f, 0.08f, 0.03f}, look.pole);
  return flag;
}

// A bonus point's picture: a gem standing on its tip.
vz::GameObject& Gem(vz::Transform& point, const Vector3& at, const Look& look) {
  // Made on the first call and shared by all the gems after that.
  static const std::shared_ptr<vz::Mesh> mesh = vz::meshgen::Bipyramid(4, "Map Gem");
  vz::GameObject& gem = Node("Unlocked Image", point, at);
  Part("Gem", gem.transform(), mesh, {0, 0.5f, 0}, {0.55f, 0.8f, 0.55f}, look.gem, {0, 20, 0});
  Part("Sparkle", gem.transform(), PrimitiveType::Sphere, {0.12f, 0.68f, -0.2f}, Vector3(0.08f), look.pole);
  return gem;
}

// The lid swings up and back on its hinge; the clip holds it open, with a small bounce.
std::shared_ptr<const vz::AnimatorController> BoxController() {
  auto closed = std::make_shared<vz::AnimationClip>("Box Closed", 1.0f);
  closed->Key("Lid Hinge", 0.0f, Vector3(0));
  auto open = std::make_shared<vz::AnimationClip>("Box Open", 0.6f, false);
  // The lid overshoots to 125 degrees, falls back to 98 and settles at 110, the angle it keeps.
  // The key must name the hinge node that GiftBox makes.
  open->Key("Lid Hinge", 0.0f, Vector3(0))
      .Key("Lid Hinge", 0.18f, Vector3(125, 0, 0))
      .Key("Lid Hinge", 0.32f, Vector3(98, 0, 0))
      .Key("Lid Hinge", 0.45f, Vector3(110, 0, 0));
  auto c = std::make_shared<vz::AnimatorController>();
  c->name = "Gift Box";
  c->AddTrigger(MapButton::kOpenBoxTrigger)
      .AddState({.name = "Closed", .clip = closed})
      .AddState({.name = "Open", .clip = open})
      .AddTransition({.from = "Closed", .to = "Open", .conditions = {{MapButton::kOpenBoxTrigger}}, .duration = 0.0f});
  // There is no transition out of Open, so a box once opened stays open for as long as this
  // controller runs it.
  return c;
}

// The ribbons are 0.01 larger than the crate in height and length, which leaves them 0.005 proud
// of its faces.
vz::GameObject& GiftBox(vz::Transform& point, const Vector3& at, const Look& look) {
  vz::GameObject& box = Node("Box", point, at);
  vz::Transform& t = box.transform();
  Part("Crate", t, PrimitiveType::Cube, {0, 0.25f, 0}, {0.62f, 0.5f, 0.62f}, look.giftBox);
  Part("Ribbon Across", t, PrimitiveType::Cube, {0, 0.25f, 0}, {0.14f, 0.51f, 0.63f}, look.ribbon);
  Part("Ribbon Along", t, PrimitiveType::Cube, {0, 0.25f, 0}, {0.63f, 0.51f, 0.14f}, look.ribbon);
  // The hinge sits on the crate's top back edge, and the lid parts are moved back by the same 0.33
  // to lie centred over the crate. Turning this one node therefore swings lid, ribbon and bow
  // together about that edge.
  vz::Transform& hinge = Node("Lid Hinge", t, {0, 0.5f, 0.33f}).transform();
  Part("Lid", hinge, PrimitiveType::Cube, {0, 0.06f, -0.33f}, {0.7f, 0.13f, 0.7f}, look.giftBox);
  Part("Lid Ribbon", hinge, PrimitiveType::Cube, {0, 0.06f, -0.33f}, {0.15f, 0.14f, 0.71f}, look.ribbon);
  for (float x : {-0.1f, 0.1f}) {
    // The factor turns the offset into a tilt: x = -0.1 gives -25 degrees and 0.1 gives 25, so the
    // two loops of the bow mirror each other.
    Part("Bow", hinge, PrimitiveType::Sphere, {x, 0.16f, -0.33f}, {0.2f, 0.14f, 0.12f}, look.ribbon, {0, 0, x * 250});
  }
  box.AddComponent<vz::Animator>().controller = BoxController();
  return box;
}

// The cone throws along its own z axis, so the node is turned by -90 degrees about x to send the
// confetti upwards, from 0.6 above the foot of the box.
vz::GameObject& Confetti(vz::Transform& point, const Vector3& at, const Look& look) {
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
  // With no steady rate, the single burst at time 0 is the only source of particles: 60 to 80 of
  // them for each play.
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

// --- the walker -------------------------------------------------------------------------

std::shared_ptr<vz::AnimationClip> IdleClip() {
  auto c = std::make_shared<vz::AnimationClip>("Walker Idle", 1.6f);
  c->Key("Body", 0.0f, Vector3(0, 0, 0)).Key("Body", 0.8f, Vector3(0, 0, 3)).Key("Body", 1.6f, Vector3(0, 0, 0));
  c->Key("Arm.L", 0.0f, Vector3(0, 0, -10))
      .Key("Arm.L", 0.8f, Vector3(0, 0, -16))
      .Key("Arm.L", 1.6f, Vector3(0, 0, -10));
  c->Key("Arm.R", 0.0f, Vector3(0, 0, 10)).Key("Arm.R", 0.8f, Vector3(0, 0, 16)).Key("Arm.R", 1.6f, Vector3(0, 0, 10));
  // These single keys give Idle a value for each part that Run moves. They bring the legs and head
  // back to rest when the walker stops in mid-stride.
  c->Key("Leg.L", 0.0f, Vector3(0)).Key("Leg.R", 0.0f, Vector3(0)).Key("Head", 0.0f, Vector3(0));
  return c;
}

// Legs and arms swing in opposition, the body leans into the run.
std::shared_ptr<vz::AnimationClip> RunClip() {
  constexpr float kStride = 0.4f;
  auto c = std::make_shared<vz::AnimationClip>("Walker Run", kStride);
  for (float t : {0.0f, kStride * 0.5f, kStride}) {
    // The exact comparison is sound because t comes from the very same expression in the list. The
    // pose at 0 and 0.4 s is identical and the one at 0.2 s is its mirror, so the loop has no
    // jump.
    const float s = t == kStride * 0.5f ? -1.0f : 1.0f;
    c->Key("Leg.L", t, Vector3(40 * s, 0, 0)).Key("Leg.R", t, Vector3(-40 * s, 0, 0));
    c->Key("Arm.L", t, Vector3(-50 * s, 0, -12)).Key("Arm.R", t, Vector3(50 * s, 0, 12));
  }
  for (float t : {0.0f, kStride * 0.25f, kStride * 0.5f, kStride * 0.75f, kStride}) {
    // The body dips twice per stride, once for each leg: it leans 14 degrees at 0, 0.2 and 0.4 s
    // and 9 in between. The head turns the other way to make up for part of the lean.
    const bool low = t == 0.0f || t == kStride * 0.5f || t == kStride;
    c->Key("Body", t, Vector3(low ? 14.0f : 9.0f, 0, 0)).Key("Head", t, Vector3(low ? -8.0f : -4.0f, 0, 0));
  }
  return c;
}

// Unlike the gift box's trigger, the run parameter is a bool that holds its value: setting it
// starts the run and clearing it leads back to Idle, each with a short blend.
std::shared_ptr<const vz::AnimatorController> WalkerController() {
  auto c = std::make_shared<vz::AnimatorController>();
  c->name = "Walker";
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
vz::Transform& MapHammer(vz::Transform& hand, const Look& look) {
  // The node's origin is the grip, near the lower end of the handle, so a spin carries the head
  // round the hand at a distance of 0.44.
  vz::Transform& hammer = Node("Map Hammer", hand, {0, 0, 0}, {0, -90, 0}).transform();
  Part("Handle", hammer, PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.06f, 0.22f, 0.06f}, look.wood);
  Part("Head", hammer, PrimitiveType::Cube, {0, 0.44f, 0}, {0.16f, 0.16f, 0.36f}, look.steel);
  for (float z : {-0.19f, 0.19f}) {
    Part("Cap", hammer, PrimitiveType::Cube, {0, 0.44f, z}, {0.18f, 0.18f, 0.03f}, look.gold);
  }
  return hammer;
}

// The bone's origin is the joint and its shapes hang below it, so turning the bone swings the limb
// from the shoulder or hip. The name must be one that the walker's clips key.
vz::Transform& Limb(vz::Transform& parent, const char* name, const Vector3& joint, const MaterialPtr& cloth,
                    const MaterialPtr& end, const Vector3& endScale) {
  vz::Transform& bone = Node(name, parent, joint).transform();
  Part("Limb", bone, PrimitiveType::Capsule, {0, -0.12f, 0}, {0.13f, 0.1f, 0.13f}, cloth);
  Part("End", bone, PrimitiveType::Sphere, {0, -0.25f, 0.03f}, endScale, end);
  return bone;
}

// --- the meadow -------------------------------------------------------------------------

// A sphere of diameter 1 with a tenth of the built-in one's triangles: the meadow holds hundreds of
// them, and few facets suit its plants.
vz::MeshRenderer& Plant(vz::Transform& parent, const char* name, const Vector3& at, const Vector3& scale,
                        const MaterialPtr& material) {
  // One mesh serves all crowns, tiers and leaves; their different shapes come from the scale
  // alone.
  static const std::shared_ptr<vz::Mesh> mesh = vz::meshgen::Sphere(10, 7, "Map Soft Sphere");
  return Part(name, parent, mesh, at, scale, material);
}

// The turn and the size both come from the shared sequence, so adding or removing a draw here
// changes all the scenery placed afterwards. The trunk starts at y = 0, which keeps the tree on
// the ground at any scale.
void Tree(vz::Transform& parent, const Vector3& at, Scatter& s, const Look& look) {
  vz::GameObject& tree = Node("Tree", parent, at, {0, s.Range(0, 360), 0});
  tree.transform().set_localScale(Vector3(s.Range(0.8f, 1.25f)));
  vz::Transform& t = tree.transform();
  Part("Trunk", t, PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.2f, 0.35f, 0.2f}, look.trunk);
  Plant(t, "Crown", {0, 1.05f, 0}, {1.05f, 0.95f, 1.05f}, look.leaves);
  Plant(t, "Crown Top", {0.14f, 1.45f, -0.08f}, {0.62f, 0.58f, 0.62f}, look.leavesLight);
}

void Pine(vz::Transform& parent, const Vector3& at, Scatter& s, const Look& look) {
  vz::GameObject& pine = Node("Pine", parent, at);
  pine.transform().set_localScale(Vector3(s.Range(0.85f, 1.3f)));
  vz::Transform& t = pine.transform();
  Part("Trunk", t, PrimitiveType::Cylinder, {0, 0.25f, 0}, {0.16f, 0.25f, 0.16f}, look.trunk);
  Plant(t, "Tier", {0, 0.65f, 0}, {1.0f, 0.5f, 1.0f}, look.pine);
  Plant(t, "Tier", {0, 1.05f, 0}, {0.74f, 0.46f, 0.74f}, look.pine);
  Plant(t, "Tier", {0, 1.4f, 0}, {0.44f, 0.4f, 0.44f}, look.pine);
}

void Bush(vz::Transform& parent, const Vector3& at, Scatter& s, const Look& look) {
  vz::GameObject& bush = Node("Bush", parent, at, {0, s.Range(0, 360), 0});
  vz::Transform& t = bush.transform();
  Plant(t, "Leaves", {0, 0.18f, 0}, {0.6f, 0.45f, 0.6f}, look.bush);
  Plant(t, "Leaves", {0.3f, 0.13f, 0.1f}, {0.4f, 0.32f, 0.4f}, look.leavesLight);
}

void Rock(vz::Transform& parent, const Vector3& at, Scatter& s, const Look& look) {
  vz::GameObject& rock = Node("Rock", parent, at, {0, s.Range(0, 360), 0});
  vz::Transform& t = rock.transform();
  Part("Stone", t, PrimitiveType::Cube, {0, 0.12f, 0}, {0.5f, 0.34f, 0.4f}, look.rock, {8, 0, 14});
  Part("Pebble", t, PrimitiveType::Cube, {0.34f, 0.06f, 0.12f}, {0.22f, 0.16f, 0.2f}, look.rock, {0, 30, -10});
}

void Flowers(vz::Transform& parent, const Vector3& at, Scatter& s, const Look& look) {
  vz::GameObject& patch = Node("Flowers", parent, at);
  // Next stays below 1, so the draw stays below 3.99 and the index within 0 to 3. A draw of 0.5
  // gives 1.995, which is cut to 1, the yellow petals.
  const MaterialPtr& petals = look.petals[static_cast<int>(s.Range(0, 3.99f))];
  for (int i = 0; i < 5; ++i) {
    const Vector3 p(s.Range(-0.4f, 0.4f), 0.0f, s.Range(-0.4f, 0.4f));
    // Too small to show their facets: cubes are the cheapest shapes.
    Part("Stem", patch.transform(), PrimitiveType::Cube, p + Vector3(0, 0.08f, 0), {0.03f, 0.16f, 0.03f}, look.stem);
    Part("Bloom", patch.transform(), PrimitiveType::Cube, p + Vector3(0, 0.18f, 0), Vector3(0.11f), petals,
         {0, s.Range(0, 90), 45});
  }
}

// Only x and z of the size are used, as diameters. The shore shows 0.25 beyond the water all
// round, and the water's top at 0.032 lies above the shore's at 0.024.
void Pond(vz::Transform& parent, const Vector3& at, const Vector3& size, const Look& look) {
  vz::GameObject& pond = Node("Pond", parent, at);
  Part("Shore", pond.transform(), PrimitiveType::Cylinder, {0, 0.012f, 0}, {size.x + 0.5f, 0.012f, size.z + 0.5f},
       look.shore);
  Part("Water", pond.transform(), PrimitiveType::Cylinder, {0, 0.02f, 0}, {size.x, 0.012f, size.z}, look.water);
}

// A fairy-tale castle waits at the end of the road.
void Castle(vz::Transform& parent, const Look& look) {
  // The castle stands 1.6 beyond the stretch of road that follows the last point. Taking off
  // kPathHeight lowers it from the height of the path to the ground.
  vz::Transform& t = Node("Castle", parent,
                          PointPlace(kMapPointCount - 1) + Vector3(0, -kPathHeight, kPointStep * kRoadLeadOut + 1.6f))
                         .transform();
  Part("Keep", t, PrimitiveType::Cube, {0, 1.0f, 0.6f}, {2.6f, 2.0f, 1.6f}, look.wall);
  Part("Gate", t, PrimitiveType::Cube, {0, 0.45f, -0.21f}, {0.7f, 0.9f, 0.05f}, look.trunk);
  for (float x : {-1.5f, 1.5f}) {
    Part("Tower", t, PrimitiveType::Cylinder, {x, 1.4f, 0.3f}, {0.9f, 1.4f, 0.9f}, look.wall);
    Part("Dome", t, PrimitiveType::Sphere, {x, 2.85f, 0.3f}, {1.0f, 0.9f, 1.0f}, look.roof);
    Part("Pennant", t, PrimitiveType::Cube, {x + 0.2f, 3.45f, 0.3f}, {0.4f, 0.22f, 0.03f}, look.flag);
    Part("Mast", t, PrimitiveType::Cylinder, {x, 3.3f, 0.3f}, {0.04f, 0.35f, 0.04f}, look.pole);
  }
}

// Room on both sides of the road for `radius`, away from where the walker runs.
bool ClearOfRoad(const vz::SplinePath& path, const vz::Transform& root, const Vector3& local, float radius) {
  // The distance is measured in world space because the path answers there. The margins are plain
  // root units, so the two agree only while the root is not scaled.
  const Vector3 world = root.TransformPoint(local);
  Vector3 nearest = path.EvaluatePosition(path.Project(world));
  // Levelling the nearest point with the plant leaves only the sideways distance; the path's
  // height would otherwise make a plant seem further off than it is.
  nearest.y = world.y;
  return vz::vec3::Distance(nearest, world) > kRoadWidth * 0.5f + radius + 0.35f;
}

}  // namespace

// Each material is made once here and shared by the parts that use it, so changing one recolours
// all of them. Call this once per map and pass the result around.
Look MakeLook() {
  Look l;
  l.grass = Lit("Map Grass", Color::FromBytes(122, 190, 96));
  l.meadow = Lit("Map Meadow", Color::FromBytes(146, 206, 110));
  l.roadEdge = Lit("Map Road Edge", Color::FromBytes(196, 152, 98));
  l.road = Lit("Map Road", Color::FromBytes(240, 220, 170));
  l.water = Lit("Map Water", Color::FromBytes(86, 170, 232));
  l.shore = Lit("Map Shore", Color::FromBytes(226, 214, 160));
  l.lockedUp = Lit("Point Locked Up", Color::FromBytes(178, 184, 198));
  l.lockedBottom = Lit("Point Locked Bottom", Color::FromBytes(120, 126, 144));
  l.unlockUp = Lit("Point Unlocked Up", Color::FromBytes(120, 196, 255));
  l.unlockBottom = Lit("Point Unlocked Bottom", Color::FromBytes(52, 104, 204));
  l.openUp = Lit("Point Open Up", Color::FromBytes(255, 214, 80));
  l.openBottom = Lit("Point Open Bottom", Color::FromBytes(232, 132, 36));
  l.lockBody = Lit("Lock Body", Color::FromBytes(246, 190, 60));
  l.lockMetal = Lit("Lock Metal", Color::FromBytes(170, 176, 190));
  l.ink = Lit("Lock Ink", Color::FromBytes(50, 44, 60));
  l.pole = Lit("Flag Pole", Color::FromBytes(250, 250, 250));
  l.flag = Lit("Flag", Color::FromBytes(236, 72, 72));
  l.gold = Lit("Map Gold", Color::FromBytes(255, 200, 60));
  l.gem = Lit("Bonus Gem", Color::FromBytes(204, 84, 236));
  l.giftBox = Lit("Gift Box", Color::FromBytes(150, 88, 224));
  l.ribbon = Lit("Gift Ribbon", Color::FromBytes(255, 206, 72));
  // White and unlit, so the particles show their own start colours without a tint.
  l.confetti = std::make_shared<vz::Material>(Color::White(), vz::ShaderKind::UnlitTransparent);
  l.trunk = Lit("Tree Trunk", Color::FromBytes(140, 96, 62));
  l.leaves = Lit("Tree Leaves", Color::FromBytes(70, 158, 76));
  l.leavesLight = Lit("Tree Leaves Light", Color::FromBytes(104, 186, 88));
  l.pine = Lit("Pine", Color::FromBytes(48, 128, 88));
  l.bush = Lit("Bush", Color::FromBytes(86, 170, 80));
  l.rock = Lit("Rock", Color::FromBytes(160, 162, 170));
  l.stem = Lit("Flower Stem", Color::FromBytes(84, 150, 70));
  // Flowers draws its index for exactly these four; a fifth colour needs a wider range there.
  l.petals[0] = Lit("Petals Red", Color::FromBytes(240, 86, 96));
  l.petals[1] = Lit("Petals Yellow", Color::FromBytes(255, 220, 80));
  l.petals[2] = Lit("Petals White", Color::FromBytes(250, 250, 246));
  l.petals[3] = Lit("Petals Pink", Color::FromBytes(250, 150, 210));
  l.wall = Lit("Castle Wall", Color::FromBytes(236, 226, 210));
  l.roof = Lit("Castle Roof", Color::FromBytes(90, 120, 220));
  // The walker is the hero in small.
  l.skin = Lit("Walker Skin", hero::kSkin);
  l.tummy = Lit("Walker Tummy", hero::kTummy);
  l.shorts = Lit("Walker Shorts", hero::kShorts);
  l.gloves = Lit("Walker Gloves", hero::kGloves);
  l.shoes = Lit("Walker Shoes", hero::kShoes);
  l.eyeWhite = Lit("Walker Eye", hero::kEyeWhite);
  l.wood = Lit("Map Hammer Wood", hammer::kWood);
  l.steel = Lit("Map Hammer Steel", hammer::kSteel);
  return l;
}

void BuildRoad(vz::Transform& root, const vz::SplinePath& path, const Look& look) {
  vz::GameObject& road = Node("Road", root, Vector3(0));
  // The edge is 0.35 wider than the surface, so 0.175 shows on each side, and it lies 0.015 lower,
  // so the surface covers its middle.
  Node("Road Edge", road.transform(), Vector3(0))
      .AddComponent<vz::MeshRenderer>(Ribbon(path, root, kRoadWidth + 0.35f, 0.025f), look.roadEdge);
  Node("Road Surface", road.transform(), Vector3(0))
      .AddComponent<vz::MeshRenderer>(Ribbon(path, root, kRoadWidth, 0.04f), look.road);
}

void BuildMeadow(vz::Transform& root, const vz::SplinePath& path, const Look& look) {
  vz::Transform& meadow = Node("Meadow", root, Vector3(0)).transform();
  const float start = PointPlace(0).z - kPointStep * kRoadLeadIn - 10.0f, end = RoadEnd() + 30.0f;
  // The cube is 1 thick and centred at -0.5, which puts its top at y = 0. The flat layers stack
  // above it in small steps: patches at 0.01, shores at 0.024, road edge at 0.025, water at 0.032
  // and road at 0.04.
  Part("Ground", meadow, PrimitiveType::Cube, {0, -0.5f, (start + end) * 0.5f}, {60.0f, 1.0f, end - start}, look.grass);
  // One sequence feeds the patches first and then the plants, so changing the number of patches
  // also moves every plant.
  Scatter s(0x5EEDu);
  for (float z = start + 4.0f; z < end - 10.0f; z += 7.0f) {
    Part("Patch", meadow, PrimitiveType::Cylinder, {s.Range(-9, 9), 0.005f, z + s.Range(-2, 2)},
         {s.Range(3, 6), 0.005f, s.Range(3, 6)}, look.meadow);
  }
  // Fixed places, alternately left and right of the middle. They draw nothing from the sequence,
  // so editing this table leaves the plants where they are.
  for (const auto& [at, size] : {std::pair{Vector3(-6.5f, 0, 9), Vector3(3.4f, 1, 2.4f)},
                                 std::pair{Vector3(6.8f, 0, 31), Vector3(3.0f, 1, 4.0f)},
                                 std::pair{Vector3(-7.0f, 0, 58), Vector3(4.0f, 1, 2.6f)},
                                 std::pair{Vector3(7.2f, 0, 92), Vector3(3.2f, 1, 3.0f)},
                                 std::pair{Vector3(-6.8f, 0, 121), Vector3(3.6f, 1, 2.8f)}}) {
    Pond(meadow, at, size, look);
  }
  Castle(meadow, look);
  std::vector<Vector3> taken;
  // 760 is the number of tries, not of plants: a spot too near the road or an earlier plant is
  // dropped and not tried again.
  for (int i = 0; i < 760; ++i) {
    const Vector3 at(s.Range(-8.5f, 8.5f), 0.0f, s.Range(start + 6.0f, end - 12.0f));
    const float pick = s.Next();
    // The kind is drawn before the spot is tested because it decides the room needed. The limit
    // 0.45 must match the end of the pine branch below, so that trees and pines get the larger
    // radius.
    const float radius = pick < 0.45f ? 0.75f : 0.35f;
    bool crowded = !ClearOfRoad(path, root, at, radius);
    // Only the newcomer's radius counts: a tree needs 1.25 to every earlier plant, while a bush
    // needs 0.85, even next to a tree.
    for (const Vector3& other : taken) crowded = crowded || vz::vec3::Distance(other, at) < radius + 0.5f;
    if (crowded) continue;
    taken.push_back(at);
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

// Padlock, picture and box all stand in the same place and nothing is hidden here, so the caller
// has to choose which one shows. Ordinary points leave the box and its effect at their PointLooks
// defaults.
PointLooks DressPoint(vz::Transform& point, bool bonus, float side, const Look& look) {
  PointLooks p;
  p.bottom = &Part("Bottom", point, PrimitiveType::Cylinder, {0, 0.05f, 0}, {1.7f, 0.05f, 1.7f}, look.lockedBottom);
  // Its top is at 0.12 + 0.04 = 0.16, the height kMarkerTop gives the props; change them together.
  p.up = &Part("Up", point, PrimitiveType::Cylinder, {0, 0.12f, 0}, {1.3f, 0.04f, 1.3f}, look.lockedUp);
  const Vector3 prop(side * kPropPlace.x, kPropPlace.y, kPropPlace.z);
  p.locked = &Padlock(point, prop, look);
  if (bonus) {
    p.unlocked = &Gem(point, prop, look);
    p.box = &GiftBox(point, prop, look);
    p.boxOpenEffect = &Confetti(point, prop, look);
  } else {
    p.unlocked = &Flag(point, prop, look);
  }
  return p;
}

WalkerLooks DressWalker(vz::Transform& walker, const Look& look) {
  vz::GameObject& figure = Node("Figure", walker, Vector3(0));
  // Head, arms and legs all hang from the body, so its lean in the run adds to their own swing: a
  // leg at 40 degrees with the body at 14 stands at 54.
  vz::Transform& body = Node("Body", figure.transform(), {0, 0.3f, 0}).transform();
  Part("Torso", body, PrimitiveType::Sphere, {0, 0.2f, 0}, {0.48f, 0.5f, 0.44f}, look.skin);
  Part("Tummy", body, PrimitiveType::Sphere, {0, 0.16f, 0.14f}, {0.32f, 0.32f, 0.2f}, look.tummy);
  Part("Shorts", body, PrimitiveType::Sphere, {0, 0.02f, 0}, {0.5f, 0.28f, 0.46f}, look.shorts);
  vz::Transform& head = Node("Head", body, {0, 0.45f, 0}).transform();
  Part("Skull", head, PrimitiveType::Sphere, {0, 0.17f, 0}, Vector3(0.46f), look.skin);
  for (float x : {-0.09f, 0.09f}) {
    Part("Eye", head, PrimitiveType::Sphere, {x, 0.22f, 0.18f}, {0.12f, 0.15f, 0.1f}, look.eyeWhite);
  }
  Part("Antenna", head, PrimitiveType::Capsule, {0.02f, 0.46f, 0}, {0.03f, 0.07f, 0.03f}, look.skin, {0, 0, -12});
  Part("Antenna Tip", head, PrimitiveType::Sphere, {0.04f, 0.55f, 0}, Vector3(0.08f), look.shoes);
  Limb(body, "Arm.L", {-0.26f, 0.3f, 0}, look.skin, look.gloves, Vector3(0.14f));
  vz::Transform& armR = Limb(body, "Arm.R", {0.26f, 0.3f, 0}, look.skin, look.gloves, Vector3(0.14f));
  // The hand is a child of the right arm, so the hammer follows the arm's swing.
  vz::Transform& hand = Node("Hand.R", armR, {0, -0.26f, 0.03f}).transform();
  Limb(body, "Leg.L", {-0.12f, -0.02f, 0}, look.shorts, look.shoes, {0.15f, 0.11f, 0.22f});
  Limb(body, "Leg.R", {0.12f, -0.02f, 0}, look.shorts, look.shoes, {0.15f, 0.11f, 0.22f});

  vz::Animator& animator = figure.AddComponent<vz::Animator>();
  animator.controller = WalkerController();
  // No clip keys the hammer, so the caller can spin the returned transform without the animator
  // working against it.
  return {&animator, &MapHammer(hand, look)};
}

}  // namespace scenes::map_art
