#pragma once
// Every level the generator makes, in play order, with the values of its settings
// assets. To add a level: draw it in buildings/, then list it here.
#include <string>
#include <vector>

#include "tools/levelgen/picture.h"

namespace vz::levelgen {

using DrawPicture = Picture (*)();

struct LevelEntry {
  std::string name;  // asset name: the picture, the build settings and the analytics name
  DrawPicture draw;
  double brickSize;      // metres, as the pool's brick template is a unit cube
  int pixelStep;         // with brickSize, sets the PNG pixels per brick
  std::string obstacle;  // asset name in LevelsObstacles/
};

struct ObstacleEntry {
  std::string name;          // asset name in LevelsObstacles/
  std::string templateName;  // object template the scene registers; empty: no obstacle
};

struct Catalogue {
  std::vector<LevelEntry> levels;       // buildingOrder
  std::vector<LevelEntry> bonusLevels;  // bonusLevelOrder
  std::vector<ObstacleEntry> obstacles;
};

const Catalogue& Levels();

}  // namespace vz::levelgen
