/*
 * Draws the rocks and cottage, then the tapering tower, and finishes with the gallery, lamp and
 * cap stacked from row 20 up.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A striped lighthouse on its rocks, the keeper's cottage at its foot.
Picture DrawLighthouse() {
  const Rgba rock = Hex(0x7D7D7D), cottage = Hex(0xF2E6C8), slate = Hex(0x3E5C76);
  const Rgba light = Hex(0xFFD84A), white = Hex(0xF4F4F4), red = Hex(0xD63A2F), dark = Hex(0x3A3A44);
  Picture p(28, 28);
  p.Rect(1, 0, 26, 2, rock);
  p.Rect(17, 2, 9, 7, cottage);
  PointedRoof(p, 17, 9, 9, 4, 1, slate);
  p.Rect(20, 2, 2, 4, slate);
  p.Rect(18, 5, 1, 2, light);
  p.Rect(23, 5, 2, 2, light);
  p.Polygon({{2, 2}, {16, 2}, {13.5f, 20}, {4.5f, 20}}, white);
  // Replace spans the full width but changes only white cells, so the stripes follow the tower's
  // slant and leave the cottage alone.
  for (int band : {5, 11, 17}) p.Replace(white, red, 0, band, 28, 3);
  p.Rect(4, 20, 10, 1, dark);
  // Posts fall at columns 4, 7, 10 and 13; the lamp drawn next covers the middle two.
  p.RectRow(4, 21, 1, 1, 3, 4, dark);
  p.Rect(6, 21, 6, 3, light);
  p.Rect(8, 21, 2, 3, dark);
  p.Triangle({5, 24}, {13, 24}, {9, 27}, red);
  p.Rect(8, 27, 2, 1, dark);
  return p;
}

}  // namespace vz::levelgen
