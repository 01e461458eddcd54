#pragma once
// The game's desktop icon: the hammer flying into the first level's building, knocking
// bricks off, on the game's sky and grass.
#include "tools/iconart/brick_grid.h"
#include "tools/shopart/canvas.h"

namespace iconart {

shopart::Canvas PaintIcon(const BrickGrid& building, int size);

}  // namespace iconart
