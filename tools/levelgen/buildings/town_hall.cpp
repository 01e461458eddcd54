#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A town hall: two wings of arched windows and a clock tower with a slate spire.
Picture DrawTownHall() {
  const Rgba wall = Hex(0xD9B98C), slate = Hex(0x4F5D73), pane = Hex(0x7EC0E6);
  const Rgba face = Hex(0xF8F4EA), dark = Hex(0x2E2E38), door = Hex(0x7A4A26), stone = Hex(0x9A9A9A);
  Picture p(32, 28);
  p.Rect(0, 0, 32, 1, stone);
  p.Rect(1, 1, 30, 10, wall);
  p.Rect(0, 11, 32, 2, slate);
  for (int x : {3, 7, 22, 26}) {
    p.Arch(x, 6, 3, 4, pane);
    p.Arch(x, 2, 3, 3, pane);
  }
  p.Rect(11, 11, 10, 11, wall);
  p.Arch(14, 1, 4, 7, door);
  p.Rect(13, 0, 6, 1, stone);
  p.Disc({16.5f, 17.5f}, 3.3f, face);
  p.Rect(16, 17, 1, 3, dark);
  p.Rect(16, 17, 2, 1, dark);
  p.Rect(11, 21, 10, 1, stone);
  p.Rect(12, 22, 8, 3, wall);
  p.RectRow(13, 22, 2, 2, 4, 2, dark);
  PointedRoof(p, 11, 25, 10, 3, 0.5f, slate);
  return p;
}

}  // namespace vz::levelgen
