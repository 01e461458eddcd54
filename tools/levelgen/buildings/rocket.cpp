/*
 * Draws the pad and launch tower first, then the rocket over the arms that join them, with fins,
 * nozzle and flame at the end.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A rocket on its pad, fins and portholes, beside its launch tower.
Picture DrawRocket() {
  const Rgba white = Hex(0xF2F2F2), red = Hex(0xD93A30), blue = Hex(0x3A7BD5);
  const Rgba steel = Hex(0x7A8491), flame = Hex(0xFF9A2E), dark = Hex(0x2E3440);
  Picture p(34, 35);
  p.Rect(2, 0, 30, 2, dark);
  p.Rect(24, 2, 7, 30, steel);
  for (int y = 3; y < 31; y += 4) {
    // Cuts a bay out of the solid steel, leaving the legs at columns 24 and 30 and one steel row
    // between bays; the brace then crosses the gap.
    p.Rect(25, y, 5, 3, kClear);
    p.Line({25, static_cast<float>(y)}, {30, static_cast<float>(y) + 3}, 0.7f, steel);
  }
  // The arms start at column 18, under the hull drawn next, so they meet it without a gap.
  p.RectRow(18, 12, 6, 1, 0, 1, steel);
  p.RectRow(18, 24, 6, 1, 0, 1, steel);
  p.Polygon({{10, 4}, {22, 4}, {22, 26}, {16, 34}, {10, 26}}, white);
  p.Triangle({10, 26}, {22, 26}, {16, 34}, red);
  p.Rect(10, 16, 12, 1, red);
  p.Disc({16, 21}, 2.2f, dark);
  p.Disc({16, 21}, 1.5f, blue);
  p.Disc({16, 12}, 1.8f, dark);
  p.Disc({16, 12}, 1.1f, blue);
  p.Polygon({{10, 4}, {10, 12}, {5, 4}, {5, 2}}, red);
  p.Polygon({{22, 4}, {22, 12}, {27, 4}, {27, 2}}, red);
  p.Rect(14, 2, 4, 2, dark);
  p.Triangle({12, 2}, {20, 2}, {16, 0}, flame);
  return p;
}

}  // namespace vz::levelgen
