#pragma once
// The look of the level map, of primitive and generated meshes: the road and the meadow
// around it (trees, pines, bushes, rocks, flowers, ponds, the castle at the road's end),
// each point's marker and pictures, and the walker with his hammer and his animations.
#include <memory>

#include "platform/math/math.h"

namespace vz {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class SplinePath;
class Transform;
}  // namespace vz

namespace scenes::map_art {

using MaterialPtr = std::shared_ptr<vz::Material>;

struct Look {
  MaterialPtr grass, meadow, roadEdge, road, water, shore;
  // A point's marker, top and bottom tier, in each of its states.
  MaterialPtr lockedUp, lockedBottom, unlockUp, unlockBottom, openUp, openBottom;
  MaterialPtr lockBody, lockMetal, ink, pole, flag, gold, gem, giftBox, ribbon, confetti;
  MaterialPtr trunk, leaves, leavesLight, pine, bush, rock, stem, petals[4];
  MaterialPtr wall, roof;
  MaterialPtr skin, tummy, shorts, gloves, shoes, eyeWhite, wood, steel;
};

Look MakeLook();

// Both along the path, which lies in `root`'s space.
void BuildRoad(vz::Transform& root, const vz::SplinePath& path, const Look& look);
void BuildMeadow(vz::Transform& root, const vz::SplinePath& path, const Look& look);

// A point's marker, a flat two-tier disc in the locked colours, and its pictures, which
// stand off its middle (where the walker stops) toward `side` along x (+1 or -1). A bonus
// point has a gem instead of a flag, and a gift box (its lid opened by MapButton's
// trigger) with its confetti.
struct PointLooks {
  vz::MeshRenderer* bottom = nullptr;
  vz::MeshRenderer* up = nullptr;
  vz::GameObject* locked = nullptr;
  vz::GameObject* unlocked = nullptr;
  vz::GameObject* box = nullptr;
  vz::GameObject* boxOpenEffect = nullptr;
};
PointLooks DressPoint(vz::Transform& point, bool bonus, float side, const Look& look);

// The walker's figure below `walker`: the hero in small, run and idle driven by
// MapManager's parameter, a hammer in his right hand.
struct WalkerLooks {
  vz::Animator* animator = nullptr;
  vz::Transform* hammer = nullptr;
};
WalkerLooks DressWalker(vz::Transform& walker, const Look& look);

}  // namespace scenes::map_art
