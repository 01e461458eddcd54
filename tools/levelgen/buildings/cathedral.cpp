#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {
namespace {

// A rose window: rings of coloured glass around a golden centre.
void RoseWindow(Picture& p, Point centre, float radius, Rgba stone, Rgba red, Rgba blue, Rgba gold) {
  p.Disc(centre, radius, stone);
  p.Disc(centre, radius - 1, blue);
  for (int petal = 0; petal < 8; ++petal) {
    float from = 45.0f * static_cast<float>(petal);
    p.Arc(centre, radius * 0.35f, radius - 1.5f, from, from + 22.5f, red);
  }
  p.Disc(centre, radius * 0.3f, gold);
}

// A tower of the front with its lancet windows and a spire.
void FrontTower(Picture& p, int x, Rgba stone, Rgba shadow, Rgba spire, Rgba glass, Rgba gold) {
  p.Rect(x, 0, 13, 32, stone);
  p.Rect(x + 12, 0, 1, 32, shadow);
  p.Rect(x, 31, 13, 1, shadow);
  for (int row : {6, 15, 23}) {
    p.Arch(x + 3, row, 2, 6, glass);
    p.Arch(x + 8, row, 2, 6, glass);
  }
  Battlements(p, x, 32, 13, 1, 1, stone);
  PointedRoof(p, x + 1, 33, 11, 10, 0, spire);
  p.Rect(x + 6, 43, 1, 3, gold);
  p.Rect(x + 5, 44, 3, 1, gold);
}

}  // namespace

// A gothic cathedral front: twin towers with spires, a gable with a rose window, and a
// deep portal of stepped arches.
Picture DrawCathedral() {
  const Rgba stone = Hex(0xD2C6A5), shadow = Hex(0x9C9078), spire = Hex(0x4C5566);
  const Rgba blue = Hex(0x3A6FD8), red = Hex(0xC23B3B), gold = Hex(0xE2B33C), door = Hex(0x5A3A22);
  Picture p(52, 46);
  p.Rect(13, 0, 26, 27, stone);
  PointedRoof(p, 13, 27, 26, 12, 0, stone);
  p.Rect(13, 26, 26, 1, shadow);
  RoseWindow(p, {26, 19}, 6.0f, shadow, red, blue, gold);
  p.Arch(19, 0, 14, 12, shadow);
  p.Arch(21, 0, 10, 10, stone);
  p.Arch(23, 0, 6, 8, door);
  p.Rect(25, 39, 2, 5, gold);
  p.Rect(23, 41, 6, 1, gold);
  p.Rect(13, 12, 26, 1, shadow);
  for (int x = 14; x < 38; x += 3) p.Arch(x, 13, 2, 3, shadow);
  FrontTower(p, 0, stone, shadow, spire, blue, gold);
  FrontTower(p, 39, stone, shadow, spire, blue, gold);
  return p;
}

}  // namespace vz::levelgen
