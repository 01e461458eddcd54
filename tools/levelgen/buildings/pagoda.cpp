/*
 * Stacks five narrowing storeys, each with a gold band and a CurvedRoof, using `y` as the running
 * floor level. The door and the golden top are added after the loop, when the storeys can no
 * longer cover them.
 */
#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// A roof whose eaves turn up at both ends, standing on row y.
void CurvedRoof(Picture& p, float centre, float half, int y, Rgba colour) {
  float base = static_cast<float>(y);
  // The corners run along the underside, up round the right eave, back over the top and down the
  // left. For a half width of 14 the tips reach 17.5 from the centre.
  p.Polygon({{centre - half - 3, base + 1},
             {centre - half, base},
             {centre + half, base},
             {centre + half + 3, base + 1},
             {centre + half + 3.5f, base + 2},
             {centre + half - 1, base + 3},
             {centre - half + 1, base + 3},
             {centre - half - 3.5f, base + 2}},
            colour);
}

}  // namespace

// A five-storey pagoda: red storeys under green roofs with upturned eaves.
Picture DrawPagoda() {
  const Rgba stone = Hex(0x9E9E9E), red = Hex(0xC0392B), green = Hex(0x2E8B57);
  const Rgba gold = Hex(0xE8B84A), dark = Hex(0x3B2B2B);
  Picture p(42, 35);
  const float centre = 21;
  p.Rect(5, 0, 32, 2, stone);
  int y = 2;
  // Each storey is 2 narrower per side, while a roof's top is only 1 narrower, so the next storey
  // fits on it.
  const int halves[] = {14, 12, 10, 8, 6};
  for (int storey = 0; storey < 5; ++storey) {
    int half = halves[storey];
    int x = static_cast<int>(centre) - half;
    p.Rect(x, y, 2 * half, 3, red);
    p.RectRow(x + 2, y + 1, 2, 2, 4, half / 2, dark);
    p.Rect(x, y + 3, 2 * half, 1, gold);
    CurvedRoof(p, centre, static_cast<float>(half), y + 4, green);
    // A storey with its roof is 7 rows tall but moves up only 6, so the next one covers the middle
    // of the roof's top row and leaves no gap.
    y += 6;
  }
  p.Rect(19, 0, 4, 5, dark);
  // `y` is now 2 + 5 x 6 = 32, and the last roof ends at 33, where this begins.
  p.Rect(20, y + 1, 2, 3, gold);
  p.Disc({21, y + 1.5f}, 1.5f, gold);
  return p;
}

}  // namespace vz::levelgen
