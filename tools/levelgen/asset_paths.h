#pragma once
// Where the generated assets live under the resource root (paths without extension,
// as the game names resources).
#include <string>

namespace vz::levelgen::paths {

inline const std::string kLevels = "Levels/";
inline const std::string kLevelTextures = "Levels/Textures/";
inline const std::string kPalette = "Levels/Palettes/Brick Palette";
inline const std::string kPaletteMaterials = "Levels/Palettes/Materials/Brick ";
inline const std::string kBonusLevels = "Bonus Levels/";
inline const std::string kBonusBuildings = "Bonus Levels/Buildings/";
inline const std::string kBonusTextures = "Bonus Levels/Textures/";
inline const std::string kBonusSprites = "Bonus Levels/Sprites/";
inline const std::string kObstacles = "LevelsObstacles/";
inline const std::string kLevelSettings = "Settings/LevelSettings";

}  // namespace vz::levelgen::paths
