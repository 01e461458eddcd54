#include "tools/levelgen/buildings/buildings.h"
#include "tools/levelgen/buildings/parts.h"

namespace vz::levelgen {

// A small family house, the first level: plain shapes, a red roof, a chimney.
Picture DrawHouse() {
  const Rgba wall = Hex(0xF3DDA8), roof = Hex(0xC4442F), stone = Hex(0x8A8A8A);
  const Rgba door = Hex(0x7A4A26), pane = Hex(0x6EC6F0), frame = Hex(0xFFFFFF);
  Picture p(24, 20);
  p.Rect(1, 0, 22, 1, stone);
  p.Rect(2, 1, 20, 10, wall);
  PointedRoof(p, 1, 11, 22, 9, 1, roof);
  p.Rect(16, 13, 3, 5, stone);
  p.Rect(15, 18, 5, 1, stone);
  p.Rect(10, 1, 4, 7, door);
  FramedWindow(p, 3, 4, 3, 3, frame, pane);
  FramedWindow(p, 16, 4, 3, 3, frame, pane);
  p.Disc({12, 14.5f}, 1.8f, frame);
  p.Disc({12, 14.5f}, 1.0f, pane);
  return p;
}

}  // namespace vz::levelgen
