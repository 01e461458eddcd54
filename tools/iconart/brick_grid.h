#pragma once
// The first level's building as the game builds it: one cell a brick, read from the
// level's picture the way the level builder samples it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/shopart/canvas.h"

namespace iconart {

struct BrickGrid {
  int width = 0, height = 0;  // in bricks; row 0 is the ground row
  std::vector<std::optional<shopart::Rgb>> cells;

  const std::optional<shopart::Rgb>& At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// The bricks of the first entry of Settings/LevelSettings.json's building order, or
// nothing with `error` saying which file failed.
std::optional<BrickGrid> ReadFirstLevel(const std::filesystem::path& assets, std::string& error);

}  // namespace iconart
