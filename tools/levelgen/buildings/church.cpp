#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A village church: the nave's gable with a rose window, and a bell tower with a spire.
Picture DrawChurch() {
  const Rgba stone = Hex(0xCFC4A8), roof = Hex(0x8C3B2E), spire = Hex(0x44566B);
  const Rgba glass = Hex(0x3F6FC4), door = Hex(0x5A3A22), gold = Hex(0xE8B84A);
  Picture p(32, 28);
  p.Rect(1, 0, 19, 12, stone);
  PointedRoof(p, 1, 12, 19, 8, 1, roof);
  p.Disc({10.5f, 9}, 2.6f, gold);
  p.Disc({10.5f, 9}, 1.7f, glass);
  p.Arch(8, 0, 5, 6, door);
  p.Arch(3, 2, 2, 5, glass);
  p.Arch(16, 2, 2, 5, glass);
  p.Rect(21, 0, 9, 17, stone);
  p.Arch(23, 0, 5, 5, door);
  p.Arch(24, 7, 3, 5, glass);
  p.Rect(23, 13, 5, 3, door);
  p.Rect(24, 13, 3, 2, gold);
  p.Rect(20, 17, 11, 1, roof);
  PointedRoof(p, 21, 18, 9, 7, 0.5f, spire);
  p.Rect(25, 25, 1, 3, gold);
  p.Rect(24, 26, 3, 1, gold);
  return p;
}

}  // namespace vz::levelgen
