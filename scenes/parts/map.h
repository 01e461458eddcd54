#pragma once
// The level map of the game scene: a meadow far to the side of the level, with a winding
// road through one point per level, the walker who runs it with his spinning hammer, the
// map camera and the map canvas (both off until a walk), and the MapManager that drives
// the walk. The game camera and canvas are the level's: pass them here (or bind them on
// the returned manager, and leave kMapLayer out of the game camera's culling mask).
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "interface/map/MapButtonType.h"
#include "platform/core/object.h"

class MapButton;
class MapManager;

namespace vz {
class Animator;
class GameObject;
class SplineFollower;
class SplinePath;
class Transform;
}  // namespace vz

namespace scenes {

// Five normal levels, then a bonus point, seven times over.
inline constexpr int kMapPointCount = 42;
// Every object of the map is on this layer, the only one the map camera draws.
inline constexpr int kMapLayer = game_layers::kLevelMap;

struct MapOptions {
  vz::GameObject* gameCam = nullptr;  // switched off for the walk; it stops drawing the map's layer
  vz::GameObject* canvas = nullptr;   // switched off for the walk
};

struct MapParts {
  vz::Ref<MapManager> manager;
  vz::Ref<vz::GameObject> mapCam;
  vz::Ref<vz::GameObject> mapCanvas;
  vz::Ref<vz::SplinePath> path;
  vz::Ref<vz::SplineFollower> walker;
  vz::Ref<vz::Animator> walkerAnimator;
  vz::Ref<vz::Transform> hammer;
  vz::Ref<vz::Transform> cameraTarget;
  std::vector<vz::Ref<MapButton>> points;
};

MapParts BuildMap(const MapOptions& options = {});

// Point i of the map: the level won with it is a bonus level after every five normal ones,
// matching the bonus bar that fills by a fifth per normal win.
MapButtonType MapPointType(int index);
// What its badge reads: the normal level's number, or "BONUS".
std::string MapPointCaption(int index);

}  // namespace scenes
