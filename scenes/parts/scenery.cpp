/*
 * Builds the backdrop from stretched balls and cylinders, all under one root object. BuildScenery
 * makes the set of materials once and passes it to the three builders, each of which walks a small
 * table and places its shapes from it. Sideways places count from the middle of the play area, and
 * a larger z is farther away. Hills and trees stand at the floor's height, while the clouds carry
 * their own.
 */
#include "scenes/parts/scenery.h"

#include "platform/core/game_object.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/shape_kit.h"

namespace scenes {
namespace {

using shape::Lit;
using shape::Part;
using vz::Color;
using vz::PrimitiveType;
using vz::Vector3;
using Material = shape::MaterialPtr;

struct Looks {
  Material hillNear = Lit(Color::FromBytes(104, 168, 84));
  Material hillFar = Lit(Color::FromBytes(132, 186, 118));
  Material trunk = Lit(Color::FromBytes(132, 92, 60));
  Material leaves = Lit(Color::FromBytes(70, 150, 72));
  Material leavesLight = Lit(Color::FromBytes(104, 178, 86));
  Material cloud = Lit(Color::FromBytes(255, 255, 255));
};

// Round hills past the far edge of the meadow, the farther row paler.
void Hills(vz::Transform& root, const Looks& l) {
  const float x = layout::kPlayMidX, floor = layout::kFloorY;
  struct Hill {
    float dx, z, width, height;
    bool far;
  };
  for (const Hill& h : {Hill{-34, 60, 46, 16, true}, Hill{4, 66, 56, 20, true}, Hill{42, 60, 44, 15, true},
                        Hill{-20, 50, 34, 10, false}, Hill{18, 52, 40, 12, false}, Hill{-48, 46, 30, 9, false},
                        Hill{52, 48, 32, 10, false}}) {
    // The ball's centre sits on the floor, so its lower half is below it; doubling the height
    // makes up for that. A hill of height 16 gets a vertical scale of 32, half of it above the
    // floor.
    Part("Part", root, PrimitiveType::Sphere, {x + h.dx, floor, h.z}, {h.width, h.height * 2, h.width * 0.5f},
         h.far ? l.hillFar : l.hillNear);
  }
}

// Round trees on the meadow behind the building, never in the plane of play.
void Trees(vz::Transform& root, const Looks& l) {
  const float x = layout::kPlayMidX, floor = layout::kFloorY;
  struct Tree {
    float dx, z, size;
  };
  for (const Tree& t : {Tree{-16, 14, 1.0f}, Tree{-21, 22, 1.3f}, Tree{-12, 30, 1.2f}, Tree{-28, 12, 1.1f},
                        Tree{17, 13, 1.1f}, Tree{23, 24, 1.4f}, Tree{13, 33, 1.2f}, Tree{30, 15, 1.0f},
                        Tree{-4, 40, 1.5f}, Tree{6, 36, 1.3f}, Tree{-36, 26, 1.4f}, Tree{38, 30, 1.3f}}) {
    // Offsets and scales all grow with the size, so a tree keeps its proportions and does not lift
    // off the floor: at 1.3 the crown's centre is 4.68 up.
    const float s = t.size;
    const Vector3 base{x + t.dx, floor, t.z};
    Part("Part", root, PrimitiveType::Cylinder, base + Vector3(0, 1.4f * s, 0), {0.5f * s, 1.4f * s, 0.5f * s},
         l.trunk);
    Part("Part", root, PrimitiveType::Sphere, base + Vector3(0, 3.6f * s, 0), Vector3(3.4f * s), l.leaves);
    Part("Part", root, PrimitiveType::Sphere, base + Vector3(0.5f * s, 4.6f * s, -0.6f * s), Vector3(2.2f * s),
         l.leavesLight);
  }
}

// Puffs of cloud high over the hills.
void Clouds(vz::Transform& root, const Looks& l) {
  const float x = layout::kPlayMidX;
  struct Cloud {
    float dx, y, z, size;
  };
  for (const Cloud& c :
       {Cloud{-30, 32, 120, 0.9f}, Cloud{22, 40, 140, 1.1f}, Cloud{50, 26, 110, 0.8f}, Cloud{-8, 50, 160, 1.2f}}) {
    const float s = c.size;
    const Vector3 at{x + c.dx, c.y, c.z};
    Part("Part", root, PrimitiveType::Sphere, at, {12 * s, 5 * s, 6 * s}, l.cloud);
    // The side puffs stand one unit nearer whatever the cloud's size, since that step is not
    // scaled.
    Part("Part", root, PrimitiveType::Sphere, at + Vector3(-5 * s, -1 * s, -1), {8 * s, 3.6f * s, 5 * s}, l.cloud);
    Part("Part", root, PrimitiveType::Sphere, at + Vector3(6 * s, -0.8f * s, -1), {9 * s, 3.8f * s, 5 * s}, l.cloud);
  }
}

}  // namespace

void BuildScenery() {
  vz::GameObject& root = vz::CreateGameObject("Scenery");
  const Looks looks;
  Hills(root.transform(), looks);
  Trees(root.transform(), looks);
  Clouds(root.transform(), looks);
}

}  // namespace scenes
