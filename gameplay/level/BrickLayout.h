#pragma once
// The rules that turn a sampled grid into a wall: which cells become bricks, where a
// brick stands relative to the builder, and when the placement pauses for a frame.
#include "gameplay/level/ColorGrid.h"
#include "platform/math/math.h"

namespace brick_layout {

// More opaque than one half, strictly.
inline bool PlacesBrick(const vz::Color& pixel) { return pixel.a > 0.5f; }

// Columns centred on the builder (integer half of the width), row 0 at its height.
inline vz::Vector3 BrickOffset(int column, int row, int width, const vz::Vector3& spacing) {
  return {spacing.x * static_cast<float>(column - width / 2), spacing.y * static_cast<float>(row), 0.0f};
}

// After a row ends with this many bricks placed in the level, the next row waits a frame.
inline bool PausesAfterRow(int placedBricks) { return placedBricks % 100 == 99; }

inline int CountBricks(const ColorGrid& grid) {
  int count = 0;
  for (const vz::Color& c : grid.cells) count += PlacesBrick(c) ? 1 : 0;
  return count;
}

}  // namespace brick_layout
