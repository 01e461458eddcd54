/*
 * Piles up nine shrinking steps, each split into a sunlit left half and a shaded right half, then
 * adds the gold tip, the doorway and a palm at each side.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

void Palm(Picture& p, Point foot, float lean, Rgba trunk, Rgba leaves) {
  // The crown is nine rows above the foot, shifted by lean; opposite signs make the two palms lean
  // inwards.
  Point top{foot.x + lean, foot.y + 9};
  p.Line(foot, top, 1.2f, trunk);
  for (Point tip : {Point{-4, 1}, Point{4, 1}, Point{-3, -2}, Point{3, -2}, Point{0, 2.5f}}) {
    p.Line(top, {top.x + tip.x, top.y + tip.y}, 1.0f, leaves);
  }
}

}  // namespace

// A stepped pyramid, its shaded side away from the sun, between two palms.
Picture DrawPyramid() {
  const Rgba sand = Hex(0xE2C072), shade = Hex(0xB88F4A), gold = Hex(0xFFD700);
  const Rgba dark = Hex(0x3B2A1A), trunk = Hex(0x8B5A2B), leaves = Hex(0x3F9B3F);
  Picture p(40, 20);
  for (int step = 0; step < 9; ++step) {
    // Each step is two rows high and four cells narrower: the first spans 36 cells from x = 2, the
    // ninth 4 cells from x = 18.
    int x = 2 + 2 * step, width = 36 - 4 * step;
    p.Rect(x, 2 * step, width / 2, 2, sand);
    p.Rect(x + width / 2, 2 * step, width - width / 2, 2, shade);
  }
  p.Rect(19, 18, 2, 2, gold);
  p.Rect(19, 5, 2, 3, dark);
  Palm(p, {1.5f, 0}, 1.0f, trunk, leaves);
  Palm(p, {38.5f, 0}, -1.0f, trunk, leaves);
  return p;
}

}  // namespace vz::levelgen
