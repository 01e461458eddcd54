/*
 * Stacks an ice castle on a 46 x 40 grid: snowy ground, a wall with its ledge, then towers from
 * IceTower, and the gate at the end. Icicles serves both the wall and the towers, and hangs its
 * points from the row where a snow ledge begins.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

void Icicles(Picture& p, int x, int y, int width, Rgba ice) {
  // Each icicle is two cells wide, so the last can pass x + width by one cell. The ledges overhang
  // by that same cell, so it still hangs under snow.
  for (int at = x; at < x + width; at += 3) {
    p.Triangle({static_cast<float>(at), static_cast<float>(y)}, {static_cast<float>(at) + 2, static_cast<float>(y)},
               {static_cast<float>(at) + 1, static_cast<float>(y) - 2.5f}, ice);
  }
}

void IceTower(Picture& p, int x, int width, int height, Rgba ice, Rgba frost, Rgba snow, Rgba deep) {
  p.Rect(x, 0, width, height, ice);
  p.Rect(x, 0, 1, height, frost);
  p.Rect(x - 1, height, width + 2, 2, snow);
  Icicles(p, x, height, width, frost);
  // The roof stands on row height + 2 because the snow ledge fills the two rows below it.
  PointedRoof(p, x, height + 2, width, static_cast<float>(width) * 1.4f, 0, frost);
  p.Triangle({static_cast<float>(x) + 1, static_cast<float>(height) + 2},
             {static_cast<float>(x + width) - 1, static_cast<float>(height) + 2},
             {static_cast<float>(x) + static_cast<float>(width) / 2, static_cast<float>(height) + 4}, snow);
  // The window's top is at height - 3, half a cell below the icicle tips at height - 2.5.
  p.Arch(x + width / 2 - 1, height - 8, 2, 5, deep);
}

}  // namespace

// A castle of ice: pale towers with snow on their ledges and icicles below them.
Picture DrawIceCastle() {
  const Rgba ice = Hex(0xA8DDF5), frost = Hex(0x6FB8E0), snow = Hex(0xFFFFFF);
  const Rgba deep = Hex(0x2F6FB5), violet = Hex(0x8E7CC3);
  Picture p(46, 40);
  p.Rect(0, 0, 46, 2, snow);
  p.Rect(6, 2, 34, 14, ice);
  p.Rect(5, 16, 36, 2, snow);
  Icicles(p, 6, 16, 34, frost);
  IceTower(p, 16, 14, 26, ice, frost, snow, deep);
  // With its overhang this tower's ledge starts at column 0, and the one at x = 38 ends at column
  // 45, the grid's last.
  IceTower(p, 1, 7, 20, ice, frost, snow, deep);
  IceTower(p, 38, 7, 20, ice, frost, snow, deep);
  IceTower(p, 9, 5, 16, ice, frost, snow, violet);
  IceTower(p, 32, 5, 16, ice, frost, snow, violet);
  // The gate must follow the middle tower, which reaches the ground over columns 16 to 29 and
  // would cover it.
  p.Arch(19, 2, 8, 10, deep);
  p.Arch(21, 2, 4, 7, violet);
  p.RectRow(18, 14, 2, 3, 4, 3, violet);
  return p;
}

}  // namespace vz::levelgen
