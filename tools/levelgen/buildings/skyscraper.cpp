#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// Rows of w x h windows, `gapX` and `gapY` apart, inside a block's frame.
void WindowGrid(Picture& p, int x, int y, int columns, int rows, int w, int h, int gapX, int gapY, Rgba pane) {
  for (int row = 0; row < rows; ++row) p.RectRow(x, y + row * (h + gapY), w, h, w + gapX, columns, pane);
}

}  // namespace

// A glass tower with set-backs and a mast, between two lower blocks of flats.
Picture DrawSkyscraper() {
  const Rgba steel = Hex(0x5E6B7A), glass = Hex(0x8FD3F5), brick = Hex(0xC8643C);
  const Rgba lit = Hex(0xFFD866), cream = Hex(0xE8DDC4), door = Hex(0x2E3440), beacon = Hex(0xE53935);
  Picture p(44, 40);
  p.Rect(0, 0, 13, 20, brick);
  p.Rect(0, 20, 13, 1, door);
  WindowGrid(p, 1, 3, 4, 5, 2, 2, 1, 1, lit);
  p.Rect(5, 0, 3, 2, door);
  p.Rect(31, 0, 13, 25, cream);
  p.Rect(31, 25, 13, 1, steel);
  WindowGrid(p, 32, 3, 4, 7, 2, 2, 1, 1, glass);
  p.Rect(36, 0, 3, 2, door);
  p.Rect(13, 0, 18, 31, steel);
  WindowGrid(p, 14, 2, 8, 14, 1, 1, 1, 1, glass);
  p.Rect(15, 31, 14, 4, steel);
  WindowGrid(p, 16, 32, 6, 1, 1, 2, 1, 0, glass);
  p.Rect(17, 35, 10, 2, steel);
  p.Rect(21, 37, 2, 2, steel);
  p.Rect(21, 39, 2, 1, beacon);
  p.Rect(19, 0, 6, 3, door);
  return p;
}

}  // namespace vz::levelgen
