/*
 * Paints the gingerbread house back to front on a 30 x 27 grid, so walls and roof must come before
 * the icing, door and windows laid over them.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A gingerbread house: chocolate roof under white icing, gumdrops, a candy cane.
Picture DrawCandyHouse() {
  const Rgba ginger = Hex(0xC68642), icing = Hex(0xFFFFFF), pink = Hex(0xF28DB2);
  const Rgba chocolate = Hex(0x6B3A22), red = Hex(0xE23B3B), green = Hex(0x4CBF4C), yellow = Hex(0xFFD84A);
  Picture p(30, 27);
  p.Rect(3, 0, 24, 13, ginger);
  PointedRoof(p, 3, 13, 24, 12, 2, chocolate);
  // The discs climb both roof edges from the eaves at x = 1 and 29 towards the ridge at x = 15,
  // half a cell above the edge.
  for (float t = 0; t <= 1.0f; t += 1.0f / 7) {
    p.Disc({1 + 14 * t, 13.5f + 12 * t}, 1.1f, icing);
    p.Disc({29 - 14 * t, 13.5f + 12 * t}, 1.1f, icing);
  }
  p.Rect(3, 12, 24, 1, icing);
  p.Disc({15, 19}, 2.2f, pink);
  p.Arch(12, 0, 6, 8, chocolate);
  p.Disc({15, 5}, 0.8f, yellow);
  for (int x : {5, 21}) {
    p.Rect(x, 5, 4, 4, yellow);
    p.Rect(x + 1, 6, 2, 2, icing);
  }
  int gum = 0;
  for (float x : {4.0f, 9.0f, 21.0f, 26.0f}) {
    const Rgba drops[] = {red, green, pink, yellow};
    p.Arc({x, 0}, 0, 2.2f, 0, 180, drops[gum++ % 4]);
  }
  p.Rect(1, 0, 1, 9, icing);
  // Replace recolours only cells that are still icing, so the cane's white column must be drawn
  // first.
  p.Replace(icing, red, 1, 1, 1, 1);
  p.Replace(icing, red, 1, 4, 1, 1);
  p.Replace(icing, red, 1, 7, 1, 1);
  // The hook runs along row 8 and drops one cell at x = 3, over the wall.
  p.Rect(1, 8, 3, 1, red);
  p.Rect(3, 7, 1, 1, red);
  return p;
}

}  // namespace vz::levelgen
