#pragma once
// The sampled level picture: RGBA colours indexed [column, row], row 0 at the bottom.
#include <cstddef>
#include <vector>

#include "platform/math/color.h"

struct ColorGrid {
  int width = 0;                 // columns
  int height = 0;                // rows
  std::vector<vz::Color> cells;  // row by row, bottom row first

  ColorGrid() = default;
  ColorGrid(int w, int h) { Resize(w, h); }

  void Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), vz::Color::Clear());
  }
  vz::Color& at(int column, int row) { return cells[Offset(column, row)]; }
  const vz::Color& at(int column, int row) const { return cells[Offset(column, row)]; }

 private:
  std::size_t Offset(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
  }
};
